#include "core/body/AnimalObjects.h"
#include "core/diseases/Diseases.h"
#include "core/items/Inventory.h"
#include "core/items/Item.h"
#include "core/patients/AnimalFactory.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "minigames/BarSlot.h"
#include "minigames/bandage/MinigameBandage.h"
#include "minigames/cardio/MinigameCardio.h"
#include "minigames/devices/DeviceRoom.h"
#include "minigames/disinfection/MinigameDisinfection.h"
#include "minigames/pick/MinigamePick.h"
#include "minigames/rub/RubbingMinigame.h"
#include "minigames/spirometry/MinigameSpirometry.h"
#include "minigames/suture/MinigameSuturation.h"
#include "minigames/ultrasound/MinigameUltrasonic.h"
#include "minigames/weighing/MinigameWeigh.h"
#include "minigames/xray/MinigameXRay.h"
#include "support/AnalyticsCapture.h"
#include "ui/itembar/IInventoryFrame.h"
#include "ui/itembar/Slot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace vetora {
namespace {

template <class T>
bool Has(const std::vector<T>& values, const T& value) {
    return std::ranges::find(values, value) != values.end();
}

/// One row of the table: a therapy with a template, on a species, in the phase of a disease that needs it.
struct Row {
    TherapyID therapy;
    const AnimalTypeInfo* species;
    DiseaseID disease;
    int phase;
};

/// Every row that the content allows on a species: each therapy with a template, in the phase of the first disease of
/// the species that needs it. The examination is played by its own tests; the waits have no game.
std::vector<Row> RowsOf(const AnimalTypeInfo& species) {
    std::vector<Row> rows;
    std::vector<TherapyID> seen;
    for (const DiseaseID disease : species.diseases)
        for (int phase = 0; phase < Diseases::GetNumPhases(disease); ++phase) {
            const Therapy* step = Diseases::GetTherapy(disease, phase);
            if (!step || Has(seen, step->id) || step->id == TherapyID::examination ||
                !Asset<Template>::Find("minigames/" + NameOf(step->id)))
                continue;
            seen.push_back(step->id);
            rows.push_back({step->id, &species, disease, phase});
        }
    return rows;
}

/// Every species of the game; the catalogue must know each.
std::vector<AnimalCertificate> Species() {
    std::vector<AnimalCertificate> species;
    for (const AnimalCertificate certificate : EnumValues<AnimalCertificate>())
        if (certificate != AnimalCertificate::undef && certificate != AnimalCertificate::none &&
            certificate != AnimalCertificate::all)
            species.push_back(certificate);
    return species;
}

/// The device rooms' clinic with every room furnished and the item bar stocked: a finger bot plays each row by the
/// gesture of its kind, through the scene's pointer and the item bar's drag only.
class FingerBot : public DeviceRoom, public testing::WithParamInterface<AnimalCertificate> {
protected:
    FingerBot() {
        Inventory::instance->Init();
        Inventory::instance->InitSaveGame();
        for (DecoContainer* container : Facility::GetAllDecoContainer())
            if (auto* room = dynamic_cast<Room*>(container); room && room->roomID() != "reception")
                room->SetDecoVariation(0, 2, false);
        Step();
    }

    /// A room in which the therapy may be played.
    static Room& RoomFor(const Therapy& therapy) {
        for (DecoContainer* container : Facility::GetAllDecoContainer()) {
            auto* room = dynamic_cast<Room*>(container);
            if (!room || room->roomID() == "reception")
                continue;
            Room::selected = room;
            const RoomType type = Room::selectedType();
            if (Has(therapy.rooms, type) || Has(therapy.rooms, RoomType::undef))
                return *room;
        }
        throw std::logic_error("no room for " + NameOf(therapy.id));
    }

    /// Admits the row's patient, starts its game and lets the first frames run; false if none starts.
    bool Begin(const Row& row) {
        const Therapy& therapy = *Diseases::GetTherapy(row.disease, row.phase);
        Room& room = RoomFor(therapy);
        const std::string look = row.species->variations.front().prefabMale.Name();
        patient = &admission::Admit(resources, look,
                                    {.disease = row.disease,
                                     .family = row.species->family,
                                     .certificate = row.species->certificate,
                                     .phase = row.phase},
                                    ++patients, room);
        Step();
        if (!MinigameManager::StartMinigame(row.therapy))
            return false;
        Run(.6F);
        return MinigameManager::activeGame.Get() != nullptr;
    }

    /// Takes the patient out of its room and away.
    void SendHome() {
        if (MinigameManager::activeGame)
            MinigameManager::OnBack();
        Run(1.5F);
        admission::SendAway(*patient);
        patient = nullptr;
        Step();
    }

    Object& SlotOf(ItemVariation variation) const {
        return BarSlot(*world.Find("Scene/Inventory/Bar/Bar/Tray/Std"), variation);
    }
    static Vec2 OnScreen(Vec3 point) { return Vec2(CamControl::GetCamera().WorldToScreen(point)); }
    /// Where the item goes: its first place on the body, else the body's middle.
    Vec2 DropSpot(const MinigameSimpleItemDrop& game) const {
        if (!game.itemTargets.empty())
            return OnScreen(patient->animalObjects->Colliders()
                                .at(static_cast<std::size_t>(game.itemTargets.front()))
                                ->WorldCenter());
        return OnScreen(patient->GetObject().Require<Model>().WorldBounds().Center());
    }
    /// Drags the game's item from the bar onto its place, or beside the patient, and lets the camera arrive.
    void DropItem(const MinigameSimpleItemDrop& game, bool beside = false) {
        Item& item = *Inventory::GetItem(Inventory::GetStandard(game.itemType));
        item.count = std::max(item.count, 3);
        finger.Drag(SlotOf(item.variation), beside ? Vec2(30, 30) : DropSpot(game), 12);
        Run(2);
    }
    static Vec2 Of(const Object& object, Vec3 local = {}) { return OnScreen(object.ToWorld(local)); }
    void Slide(Vec2 from, Vec2 to, int frames = 8) {
        finger.Press(from);
        finger.MoveTo(to, frames);
        finger.Lift();
    }

    /// The gesture of the running game's kind; `wrong` plays one that must not complete it.
    void Play(bool wrong) {
        IMinigame* game = MinigameManager::activeGame.Get();
        // A gesture may end the game before it is over, which destroys it.
        const auto alive = [game] { return MinigameManager::activeGame.Get() == game; };
        if (auto* bandage = dynamic_cast<MinigameBandage*>(game)) {
            DropItem(*bandage);
            Run(3.1F);
            const Vec2 center = Of(*bandage->curSphere);
            const float way = bandage->useAlternateHelpObject ? -1.F : 1.F;
            finger.Circle(center, 60, (wrong ? -way : way) * 1150);
            finger.Lift();
        } else if (auto* pick = dynamic_cast<MinigamePick*>(game)) {
            DropItem(*pick);
            const Vec2 start = Of(pick->colStart->GetObject());
            // Towards the star where it is in each frame, as the game measures the pull: the patient keeps moving.
            finger.Press(start);
            for (int frame = 1; frame <= 16 && alive(); ++frame) {
                const Vec2 end = wrong ? start + Vec2(300, 0) : Of(*pick->transReward);
                finger.MoveTo(start + (end - start) * (static_cast<float>(frame) / 16), 1);
            }
            finger.Lift();
        } else if (auto* suture = dynamic_cast<MinigameSuturation*>(game)) {
            DropItem(*suture);
            const Vec2 left = Of(suture->colLeft->GetObject());
            const Vec2 right = Of(suture->colRight->GetObject());
            finger.Press(left);
            for (const Vec2 side : {right, left, right})
                finger.MoveTo(wrong ? left + Vec2(0, 20) : side, 4);
            finger.Lift();
        } else if (auto* disinfection = dynamic_cast<MinigameDisinfection*>(game)) {
            DropItem(*disinfection);
            const auto& points = disinfection->disinfectionSet->points;
            finger.Press(wrong ? Vec2(30, 30) : Of(points.front()->GetObject()));
            for (const auto& point : points)
                finger.MoveTo(wrong ? Vec2(40, 40) : Of(point->GetObject()), 6);
            finger.Lift();
        } else if (auto* rubbing = dynamic_cast<RubbingMinigame*>(game)) {
            DropItem(*rubbing);
            Run(1.4F);
            // Short strokes never add up.
            for (int stroke = 0; stroke < (wrong ? 6 : 1) && alive(); ++stroke) {
                finger.Circle(Of(*rubbing->curPlane), 70, wrong ? 300 : 3600);
                for (int frame = 0; frame < 150 && !wrong && alive() && rubbing->phase == MinigamePhase::waitForPlayer;
                     ++frame)
                    finger.MoveBy(Vec2(frame % 20 < 10 ? 14.F : -14.F, frame % 40 < 20 ? 6.F : -6.F));
                finger.Lift();
            }
        } else if (auto* drop = dynamic_cast<MinigameSimpleItemDrop*>(game)) {
            DropItem(*drop, wrong);
        } else if (auto* cardio = dynamic_cast<MinigameCardio*>(game)) {
            const float climb = cardio->timeForLevel + .2F;
            Push(cardio->btnStart->GetObject());
            for (int press = 0; press < 3 && alive(); ++press) {
                Run(climb);
                if (alive())
                    Push((wrong ? cardio->btnStop : cardio->btnSpeed)->GetObject());
            }
            Run(climb);
            if (alive())
                Push((wrong ? cardio->btnStart : cardio->btnStop)->GetObject());
        } else if (auto* xray = dynamic_cast<MinigameXRay*>(game)) {
            if (!wrong) {
                Steer(*xray, 0);
                Steer(*xray, 2);
            }
            Push(xray->scanButton->GetObject());
        } else if (auto* spirometry = dynamic_cast<MinigameSpirometry*>(game)) {
            const float to =
                wrong ? (spirometry->targetValue > .5F ? spirometry->targetValue - .2F : spirometry->targetValue + .2F)
                      : spirometry->targetValue + .01F;
            Slide(Of(*spirometry->objPlane, {0, -.4F, 0}), Of(*spirometry->objPlane, {0, to - .5F, 0}));
        } else if (auto* ultrasound = dynamic_cast<MinigameUltrasonic*>(game)) {
            Run(1.2F);
            const auto at = [&](float direction) { return Of(*ultrasound->objPlane, {0, direction / 2, 0}); };
            finger.Press(at(0));
            Run(.6F);
            finger.MoveTo(at(wrong ? .9F : -ultrasound->targetDirection), 6);
            Run(.5F);
            finger.Lift();
        } else if (auto* weigh = dynamic_cast<MinigameWeigh*>(game)) {
            const auto at = [&](float value) { return Of(*weigh->objPlane, {value - .5F, 0, 0}); };
            const float start = weigh->currentValue;
            finger.Press(at(start));
            finger.MoveTo(at(wrong ? std::abs(start - .05F) : weigh->targetValue + .02F), 10);
            Run(1.5F);
            finger.Lift();
        } else {
            ADD_FAILURE() << "no gesture for this kind";
        }
        Run(.5F);
    }

    /// Holds the x-ray key that brings the head nearer along an axis until it has passed the target.
    void Steer(MinigameXRay& xray, int axis) {
        const auto gap = [&] { return xray.target->Position()[axis] - xray.projector->Position()[axis]; };
        const float before = gap();
        const Button3DType type = axis == 0 ? (before < 0 ? Button3DType::xray_right : Button3DType::xray_left)
                                            : (before < 0 ? Button3DType::xray_forward : Button3DType::xray_backward);
        for (const Ref<Button3D>& button : xray.buttons)
            if (button->type == type)
                finger.Press(DeviceRoom::OnScreen(button->GetObject()));
        for (int frame = 0; frame < 600 && std::signbit(gap()) == std::signbit(before); ++frame)
            Step();
        finger.Lift();
        Step();
    }

    /// Runs frames until no game is active, for at most that long.
    bool RunUntilOver(float seconds) {
        for (float t = 0; t < seconds && MinigameManager::activeGame; t += frameTime)
            Step();
        return !MinigameManager::activeGame;
    }

    AnimalData* patient = nullptr;
    AnalyticsCapture analytics;
};

// Every therapy with a template that a disease of the species needs, in the phase that needs it: the gesture of its
// kind completes the step. On the smallest and the largest patient, each kind is first played once with a wrong
// gesture, which must leave it running and the step undone.
TEST_P(FingerBot, CompletesEveryTemplateTheSpeciesCanNeedAndAWrongGestureDoesNot) {
    const auto& catalogue = AnimalFactory::instance->animalTypeInfos;
    const auto found = std::ranges::find(catalogue, GetParam(), &AnimalTypeInfo::certificate);
    const AnimalTypeInfo* species = found == catalogue.end() ? nullptr : &*found;
    ASSERT_TRUE(species && !species->variations.empty()) << "the catalogue lacks the species";
    const std::vector<Row> rows = RowsOf(*species);
    ASSERT_FALSE(rows.empty());
    const bool tryWrong = GetParam() == AnimalCertificate::cat || GetParam() == AnimalCertificate::bear;
    std::vector<std::string> kindsTriedWrong;
    for (const Row& row : rows) {
        SCOPED_TRACE(NameOf(row.therapy) + " with " + NameOf(row.disease) + " at " + std::to_string(row.phase));
        const bool begun = Begin(row);
        EXPECT_TRUE(begun) << "no game starts";
        if (begun) {
            const std::string kind = MinigameManager::activeGame->TypeName();
            if (tryWrong && !Has(kindsTriedWrong, kind)) {
                kindsTriedWrong.push_back(kind);
                Play(true);
                EXPECT_TRUE(MinigameManager::activeGame) << "a wrong gesture completed " << kind;
                EXPECT_EQ(patient->diseasePhase(), row.phase);
                SendHome();
                ASSERT_TRUE(Begin(row));
            }
            Play(false);
            EXPECT_TRUE(RunUntilOver(8)) << "the right gesture left it running";
            EXPECT_EQ(patient->diseasePhase(), row.phase + 1) << "the step is not done";
        }
        SendHome();
    }
}

INSTANTIATE_TEST_SUITE_P(Species, FingerBot, testing::ValuesIn(Species()),
                         [](const auto& info) { return NameOf(info.param); });

} // namespace
} // namespace vetora
