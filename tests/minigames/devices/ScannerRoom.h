#pragma once

#include "core/body/AnimalObject.h"
#include "core/diseases/Diseases.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "minigames/IMinigame.h"
#include "minigames/examination/PatientRoom.h"
#include "ui/rewards/UIRewards.h"
#include "world/facility/Facility.h"

#include <stdexcept>
#include <string>

namespace vetora {

/// One patient of each family: the smallest and the largest first.
struct Species {
    const char* look;
    AnimalClass family;
};
inline constexpr Species cat{"cat", AnimalClass::small_cat};
inline constexpr Species bear{"bear_polar", AnimalClass::large_bear};
inline constexpr Species everyFamily[] = {cat,
                                          bear,
                                          {"labrador", AnimalClass::large_dog},
                                          {"raccoon", AnimalClass::small_bear},
                                          {"horse", AnimalClass::small_horse},
                                          {"katta", AnimalClass::small_monkey}};

/// The game's clinic with the help screens of the device games, whose rooms are bought; a device game starts on a
/// patient of a look and a disease at a phase.
class ScannerRoom : public PatientRoom {
protected:
    ScannerRoom() {
        Object& screens = Build(R"(
            import minigames/ui/minigame
            object DeviceScreens
              helpScreen Ultrasonic ultrasonic
              helpScreen Spirometry spirometry
              helpScreen Weigh weigh
        )");
        Object* parent = MinigameUI::instance->GetObject().Find("Screens");
        while (!screens.Children().empty())
            screens.Children().front()->SetParent(parent);
        MinigameUI::instance->Init();
        for (DecoContainer* container : Facility::GetAllDecoContainer())
            if (auto* room = dynamic_cast<Room*>(container); room && room->roomID() != "reception")
                room->SetDecoVariation(0, 2, false);
        Step();
    }

    /// Starts the therapy on a patient in the room of that id, at the disease's phase, and lets the first frame run.
    template <class Game>
    Game& Start(const Species& species, DiseaseID disease, int diseasePhase, TherapyID step, std::string_view room) {
        patient = &Admit(species.look, species.family, disease, room);
        AnimalSaveData record = patient->saveData();
        record.diseasePhase = diseasePhase;
        patient->SetSaveData(record, {});
        EXPECT_TRUE(MinigameManager::StartMinigame(step));
        auto* game = dynamic_cast<Game*>(MinigameManager::activeGame.Get());
        if (!game)
            throw std::logic_error("no " + NameOf(step) + " runs");
        Step();
        return *game;
    }

    /// A point of an object's own space on the screen.
    static Vec2 OnScreenOf(const Object& object, Vec3 local) { return OnScreen(object.ToWorld(local)); }

    /// The camera stands in the selected room, clear of its walls and floor, outside the patient's body, and sees the
    /// middle of the touch plane before the body, with no other prop in front of it.
    void ExpectClearView(const Object& plane) {
        const Vec3 eye = CamControl::GetCamera().GetObject().Position();
        const Vec3 inRoom = Room::selected->GetObject().ToLocal(eye);
        EXPECT_LT(std::abs(inRoom.x), 1.85F) << patient->GetObject().Name();
        EXPECT_GT(inRoom.z, -1.85F) << patient->GetObject().Name();
        EXPECT_GT(inRoom.y, 0.05F) << patient->GetObject().Name();
        // The core of the body: its box shrunk to half, which leaves out the air between legs and under the belly.
        const ModelBounds body = patient->GetObject().Require<Model>().WorldBounds();
        const Vec3 core = body.Size() * 0.25F;
        const bool inside =
            glm::all(glm::greaterThan(eye, body.Center() - core)) && glm::all(glm::lessThan(eye, body.Center() + core));
        EXPECT_FALSE(inside) << patient->GetObject().Name();
        const Vec2 middle = OnScreenOf(plane, {0, 0, 0});
        EXPECT_TRUE(glm::all(glm::greaterThan(middle, Vec2(0))) && glm::all(glm::lessThan(middle, Screen::Size())));
        auto* game = MinigameManager::activeGame.Get();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->PropAt(middle), &plane) << patient->GetObject().Name();
        const float toPlane = game->hitInfo.distance;
        if (game->PatientAt(middle)) {
            EXPECT_GT(game->hitInfo.distance, toPlane) << patient->GetObject().Name();
        }
    }

    /// Closes a game that still runs and takes the patient away, so that the next one can come in.
    void Dismiss() {
        if (MinigameManager::activeGame)
            MinigameManager::OnBack();
        for (float t = 0; t < 5 && !UIRewards::isEmpty(); t += frameTime)
            Step();
        if (patient) {
            if (Room* room = Room::selected.Get())
                room->SetAnimal(nullptr, false);
            patient->GetObject().Destroy();
            patient = nullptr;
        }
        Step();
    }

    void TearDown() override {
        Dismiss();
        PatientRoom::TearDown();
    }

    /// Runs frames until no game is active, for at most that long.
    bool RunUntilFinished(float seconds) {
        for (float t = 0; t < seconds && MinigameManager::activeGame; t += frameTime)
            Step();
        return !MinigameManager::activeGame;
    }

    AnimalData* patient = nullptr;
};

} // namespace vetora
