#pragma once

#include "core/body/AnimalObjects.h"
#include "core/diseases/Diseases.h"
#include "core/items/Inventory.h"
#include "core/items/Item.h"
#include "engine/physics/Collider.h"
#include "minigames/BarSlot.h"
#include "minigames/examination/PatientRoom.h"
#include "minigames/itemdrop/DockingMinigame.h"
#include "ui/itembar/IInventoryFrame.h"
#include "ui/itembar/Slot.h"

#include <array>
#include <stdexcept>

namespace vetora {

/// The clinic of `PatientRoom` with the help screens of the docking games, and a finger that treats: it admits a
/// patient whose next step is the therapy, starts it and drags the step's item from the bar onto its place.
class TreatmentRoom : public PatientRoom {
protected:
    TreatmentRoom() {
        Object& help = Build(R"(
            import minigames/ui/minigame
            object Help
              helpScreen Rub rub
              helpScreen Disinfection disinfection
        )");
        Object* screens = world.Find("Minigame/Screens");
        if (!screens)
            throw std::logic_error("no screens");
        for (const char* name : {"Rub", "Disinfection"})
            help.Find(name)->SetParent(screens);
        MinigameUI::instance->Init();
        Inventory::instance->Init();
        Inventory::instance->InitSaveGame();
        Step();
    }

    /// A kind of patient: its look, species and class.
    struct Kind {
        const char* look;
        AnimalCertificate certificate;
        AnimalClass family;
    };
    static constexpr Kind small{"cat", AnimalCertificate::cat, AnimalClass::small_cat};
    static constexpr Kind large{"bear_polar", AnimalCertificate::bear, AnimalClass::large_bear};
    /// One species of every class.
    static constexpr std::array<Kind, 6> everyClass{
        small,
        large,
        Kind{"labrador", AnimalCertificate::labrador, AnimalClass::large_dog},
        Kind{"raccoon", AnimalCertificate::raccoon, AnimalClass::small_bear},
        Kind{"horse", AnimalCertificate::horse, AnimalClass::small_horse},
        Kind{"katta", AnimalCertificate::katta, AnimalClass::small_monkey},
    };

    /// A patient of that kind in the phase of a disease whose next step is the therapy; `advances` tells whether
    /// some disease needs it.
    AnimalData& AdmitFor(TherapyID therapy, const Kind& kind) {
        DiseaseID found = DiseaseID::D_acne;
        int foundPhase = 0;
        advances = false;
        for (const auto& disease : Diseases::diseases) {
            if (!disease || advances)
                continue;
            for (int phase = 0; phase < Diseases::GetNumPhases(disease->id) && !advances; ++phase)
                if (const Therapy* step = Diseases::GetTherapy(disease->id, phase); step && step->id == therapy) {
                    found = disease->id;
                    foundPhase = phase;
                    advances = true;
                }
        }
        AnimalData& admitted = Admit(kind.look, kind.family, found, RoomFor(therapy));
        AnimalSaveData record = admitted.saveData();
        record.diseasePhase = foundPhase;
        record.certificate = kind.certificate;
        admitted.certificate = kind.certificate;
        admitted.SetSaveData(record, {});
        Step();
        return admitted;
    }

    static std::string_view RoomFor(TherapyID therapy) {
        return therapy == TherapyID::wash ? "nursestation" : "examination";
    }

    /// Admits, starts, and waits for the room's view.
    /// The step's item is one that runs out, three of it in stock, so that its use shows.
    template <class Game>
    Game& StartOn(TherapyID therapy, const Kind& kind) {
        patient = &AdmitFor(therapy, kind);
        for (ItemType type : {ItemType::ointment, ItemType::ointment_cool, ItemType::ointment_pain, ItemType::shampoo,
                              ItemType::germicide}) {
            Item* item = Inventory::GetItem(Inventory::GetStandard(type));
            item->consumable = true;
            item->count = 3;
        }
        EXPECT_TRUE(MinigameManager::StartMinigame(therapy));
        auto* game = dynamic_cast<Game*>(MinigameManager::activeGame.Get());
        if (!game)
            throw std::logic_error("the wrong kind of game runs for " + NameOf(therapy));
        Run(.6F);
        return *game;
    }

    Object& SlotOf(ItemVariation variation) const {
        return BarSlot(*world.Find("Inventory/Bar/Bar/Tray/Std"), variation);
    }

    /// The screen point of a place of the patient's body.
    Vec2 Spot(AnimalObjectPosition position) const {
        return OnScreen(patient->animalObjects->Colliders().at(static_cast<std::size_t>(position))->WorldCenter());
    }

    /// Drags the step's item from the bar onto its place and lets the camera arrive.
    void DropItem(const DockingMinigame& game, float settle = .7F) {
        finger.Drag(SlotOf(Inventory::GetStandard(game.itemType)), Spot(game.itemTargets.front()), 12);
        Run(settle);
    }

    static int Count(ItemType type) { return Inventory::GetItem(Inventory::GetStandard(type))->count; }

    /// Circles on the screen around a point, `laps` times in so many frames, with the finger down throughout.
    void Circle(Vec2 centre, float radius, float laps, int frames) {
        finger.Circle(centre, radius, 360 * laps, 360 * laps / static_cast<float>(frames));
    }

    /// Steps until the game has gone, at most that long.
    void RunUntilOver(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60) && MinigameManager::activeGame; ++frame)
            Step();
    }

    /// Takes the patient out of its room and away, so that the next one can come in.
    void SendHome() {
        if (Room* room = patient->currentRoom.Get())
            room->SetAnimal(nullptr, false);
        patient->GetObject().Destroy();
        patient = nullptr;
        Step();
    }

    AnimalData* patient = nullptr;
    bool advances = false;
};

} // namespace vetora
