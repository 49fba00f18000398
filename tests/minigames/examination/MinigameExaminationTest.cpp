#include "minigames/examination/MinigameExamination.h"

#include "core/body/ExaminationAreas.h"
#include "core/diseases/Diseases.h"
#include "core/items/Inventory.h"
#include "core/movement/AnimalMover.h"
#include "core/session/Game.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Screen.h"
#include "minigames/examination/ExaminationScreen.h"
#include "minigames/examination/PatientRoom.h"
#include "platform/camera/CamOrbit.h"
#include "platform/camera/CamOrbitInfo.h"
#include "support/LogCapture.h"
#include "ui/itembar/Slot.h"
#include "ui/rewards/UIRewards.h"
#include "world/discharge/Fx.h"

#include <functional>
#include <map>
#include <set>

namespace vetora {
namespace {

using enum AnimalObjectPosition;

class Examination : public PatientRoom {
protected:
    /// Starts the examination of a patient in the examination room; `teleported` as if it had just been brought in.
    MinigameExamination& Start(std::string_view look, AnimalClass family, DiseaseID disease, bool teleported,
                               std::string_view room = "examination") {
        patient = &Admit(look, family, disease, room);
        if (teleported)
            EXPECT_TRUE(MinigameManager::instance->InstantiateMinigame(TherapyID::examination, true));
        else
            EXPECT_TRUE(MinigameManager::StartMinigame(TherapyID::examination));
        auto* game = dynamic_cast<MinigameExamination*>(MinigameManager::activeGame.Get());
        if (!game)
            throw std::logic_error("no examination runs");
        return *game;
    }
    MinigameExamination& StartFree(std::string_view look, AnimalClass family, DiseaseID disease,
                                   std::string_view room = "examination") {
        MinigameExamination& game = Start(look, family, disease, true, room);
        Step();
        return game;
    }

    ExaminationAreas& Areas() const { return *patient->examinationAreas; }
    ExaminationScreen& Screen() const {
        return dynamic_cast<ExaminationScreen&>(*MinigameUI::Screen(MinigameScreenID::examination));
    }
    Vec3 TouchOf(AnimalObjectPosition pos) const {
        return Areas().Objects()->Colliders().at(static_cast<std::size_t>(pos))->WorldCenter();
    }

    /// Turns the orbit until the area faces the camera squarely enough to be tapped, and answers where to tap.
    Vec2 Face(AnimalObjectPosition pos) {
        const CamOrbit& orbit = *CamOrbit::instance;
        float best = -1;
        Vec2 angles{};
        for (float v = orbit.minRotationV; v <= orbit.maxRotationV; v += 5)
            for (float h = -180; h < 180; h += 10) {
                CamOrbit::SetRot(h, v);
                Areas().Check();
                if (Areas().IsVisible(pos) && Areas().GetRelValue(pos) > best) {
                    best = Areas().GetRelValue(pos);
                    angles = {h, v};
                }
            }
        if (best < 0)
            throw std::logic_error("never seen: " + NameOf(pos));
        CamOrbit::SetRot(angles.x, angles.y);
        Step();
        return OnScreen(TouchOf(pos));
    }

    /// Taps the area and waits until the camera is there.
    void Examine(MinigameExamination& game, AnimalObjectPosition pos) {
        finger.Tap(Face(pos));
        ASSERT_EQ(game.state, ExaminationState::zoomIn) << NameOf(pos);
        Run(0.6F);
    }

    /// Drags the bar's only item onto a point of the screen.
    void DropInstrument(Vec2 onto) {
        IInventoryFrame* bar = Inventory::instance->CurrentFrame();
        ASSERT_TRUE(bar);
        ASSERT_EQ(bar->Slots().size(), 1U);
        const Object& slot = bar->Slots().front()->GetObject();
        finger.Press(slot);
        finger.MoveTo(Finger::Spot(slot).point + Vec2(0, 60), 4);
        finger.MoveTo(onto, 10);
        finger.Lift();
        Step();
    }

    /// Each look in turn, alone, with the examination's orbit centred on it.
    void OnEveryLookInTheOrbit(const std::function<void(Object& animal, ExaminationAreas& areas)>& check) {
        for (const std::string& look : resources.List("animals/patients", Template::assetKind)) {
            SCOPED_TRACE(look);
            Object& animal = resources.Load<Template>(look)->Instantiate();
            Step();
            CamOrbit::SetCenter(*animal.GetBelow<CamOrbitInfo>(Search::all), animal.Rotation(),
                                CamControl::GetCamera());
            check(animal, animal.Require<ExaminationAreas>());
            CamOrbit::ReleaseCam(false);
            animal.Destroy();
            Step();
        }
    }

    AnimalData* patient = nullptr;
};

// In the patient's own room the view moves out from the room to the orbit in 1/1.75 s before a tap counts; brought in
// by teleport, it starts at the orbit.
TEST_F(Examination, OpensByMovingOutFromTheRoomUnlessTheTeleportBroughtThePatient) {
    for (const bool teleported : {false, true}) {
        SCOPED_TRACE(teleported);
        // Brought in by teleport, the patient may have come to any room.
        MinigameExamination& game = Start("cat", AnimalClass::small_cat, DiseaseID::D_flea, teleported,
                                          teleported ? "reception" : "examination");
        const Vec3 roomView = Room::selected->GetCamTarget()->GetObject().Position();
        const Vec3 orbitPose = game.camTarget.pos;
        Camera& camera = CamControl::GetCamera();
        if (!teleported) {
            EXPECT_EQ(game.state, ExaminationState::zoomOut);
            EXPECT_LT(glm::distance(camera.GetObject().Position(), roomView), 1e-3F);
            Run(0.5F);
            EXPECT_EQ(game.state, ExaminationState::zoomOut);
            Run(0.1F);
        }
        EXPECT_EQ(game.state, ExaminationState::free);
        EXPECT_GT(glm::distance(camera.GetObject().Position(), roomView), 0.5F);
        EXPECT_NEAR(CamOrbit::RotH(), game.rotStartH, 1e-3);
        EXPECT_EQ(MinigameUI::hintLabel, "0/1");
        EXPECT_GT(glm::distance(camera.GetObject().Position(), orbitPose), 0.5F) << "the orbit is not the room view";
        MinigameManager::OnBack();
        Step();
        EXPECT_EQ(camera.GetObject().Parent(), world.Find("Rig"));
    }
}

// A drag across a quarter of the screen's width turns the orbit by a quarter of 360 × 0.5 degrees, one upwards tips
// it within its limits; neither turns while the camera zooms.
TEST_F(Examination, TheFingerTurnsTheOrbitOnlyWhileFree) {
    MinigameExamination& game = StartFree("cat", AnimalClass::small_cat, DiseaseID::D_flea);
    const Vec2 middle = Screen::Size() * 0.5F;
    CamOrbit::SetRot(0, 20);
    finger.Drag(middle, middle + Vec2(Screen::Size().x / 4, 0), 12);
    EXPECT_NEAR(CamOrbit::RotH(), 0.25F * 360 * 0.5F, 0.5F);
    EXPECT_NEAR(CamOrbit::RotV(), 20, 1e-3);
    finger.Drag(middle, middle + Vec2(0, Screen::Size().y / 8), 4);
    EXPECT_NEAR(CamOrbit::RotV(), 20 - 80.F / 8, 0.5F);
    finger.Drag(middle, middle - Vec2(0, Screen::Size().y), 12);
    EXPECT_NEAR(CamOrbit::RotV(), CamOrbit::instance->maxRotationV, 1e-3);

    finger.Tap(Face(back));
    ASSERT_EQ(game.state, ExaminationState::zoomIn);
    const float h = CamOrbit::RotH();
    finger.Drag(middle, middle + Vec2(300, 0), 6);
    EXPECT_EQ(CamOrbit::RotH(), h);
}

// A tap counts only while free: it zooms in on the area in 1/1.75 s and hides the icons and the toggle; then the item
// bar offers the area's instrument, and further taps change nothing.
TEST_F(Examination, ATapZoomsInOnAnAreaAndOffersItsInstrument) {
    MinigameExamination& game = StartFree("cat", AnimalClass::small_cat, DiseaseID::D_flea);
    const Vec2 spot = Face(back);
    EXPECT_TRUE(Screen().icons.at(static_cast<std::size_t>(back))->GetObject().IsActive());
    EXPECT_TRUE(Screen().toggleButton->GetObject().IsActive());
    Heard("audio/effects/button");
    finger.Tap(spot);
    EXPECT_EQ(game.state, ExaminationState::zoomIn);
    EXPECT_EQ(game.lastTappedPosition, back);
    EXPECT_TRUE(Heard("audio/effects/button"));
    EXPECT_FALSE(Screen().icons.at(static_cast<std::size_t>(back))->GetObject().IsActive());
    EXPECT_FALSE(Screen().toggleButton->GetObject().IsActive());
    Run(0.5F);
    finger.Tap(spot);
    EXPECT_EQ(game.state, ExaminationState::zoomIn);
    Run(0.1F);
    EXPECT_EQ(game.state, ExaminationState::atTarget);
    EXPECT_EQ(game.requiredItem, ItemType::magnifier);
    // As near as the area's close-up camera, looking at the place from where it was seen, with nothing between.
    const Camera& camera = CamControl::GetCamera();
    const Vec3 touch = TouchOf(back);
    const Vec3 dock = Areas().GetCamPosition(back)->GetObject().Position();
    const Vec3 seen = camera.GetObject().Position();
    EXPECT_NEAR(glm::distance(seen, Areas().GetDisplayPosition(back)),
                glm::distance(dock, Areas().GetDisplayPosition(back)), 1e-3);
    EXPECT_GT(glm::dot(camera.GetObject().Forward(), glm::normalize(touch - seen)), 0.99F);
    EXPECT_EQ(Physics::CastRay({seen, glm::normalize(touch - seen)}, 2, Game::layerMaskAnimal).collider.Get(),
              Areas().Objects()->Colliders().at(static_cast<std::size_t>(back)).Get());
    ASSERT_TRUE(Inventory::instance->CurrentFrame());
    ASSERT_EQ(Inventory::instance->CurrentFrame()->Items().size(), 1U);
    EXPECT_EQ(Inventory::instance->CurrentFrame()->Items().front()->type, ItemType::magnifier);
    finger.Tap(OnScreen(TouchOf(back)));
    EXPECT_EQ(game.state, ExaminationState::atTarget);
    EXPECT_TRUE(game.activeFxs.empty());
}

// The instrument is refused with the "bad" sound beside the patient and the wrong one anywhere; dropped on the patient
// it pays its bonus, shows at the spot with the effect, and the place counts as found. It is not used up.
TEST_F(Examination, OnlyTheRightInstrumentOnThePatientFindsTheArea) {
    MinigameExamination& game = StartFree("cat", AnimalClass::small_cat, DiseaseID::D_flea);
    Examine(game, back);
    ASSERT_EQ(game.state, ExaminationState::atTarget);
    Run(1.5F);
    const Item& magnifier = *Inventory::GetItem(ItemVariation::magnifier_std);
    const Item& stethoscope = *Inventory::GetItem(ItemVariation::stethoscope_std);
    Heard("audio/effects/bad");
    DropInstrument({40, Screen::Size().y - 40});
    EXPECT_TRUE(Heard("audio/effects/bad")) << "beside the patient";
    const Vec3 drop(OnScreen(TouchOf(back)), 0);
    game.OnItemDrop(stethoscope, drop, DropTargetType::none);
    EXPECT_TRUE(Heard("audio/effects/bad")) << "the wrong instrument";
    EXPECT_EQ(game.state, ExaminationState::atTarget);
    EXPECT_TRUE(game.activeFxs.empty());
    EXPECT_EQ(MinigameUI::hintLabel, "0/1");

    const int count = magnifier.count;
    DropInstrument(Vec2(drop));
    ASSERT_EQ(game.activeFxs.size(), 1U);
    Object& effect = game.activeFxs.front()->GetObject();
    EXPECT_EQ(effect.Parent(), Areas().GetFxPosition(back));
    EXPECT_NEAR(effect.Scale().x, 1, 1e-3) << "the effect keeps its size whatever the touch's";
    EXPECT_TRUE(effect.Find("magnifier")) << "the instrument shows at the spot";
    Step(10);
    ASSERT_EQ(game.activeFxs.size(), 1U);
    EXPECT_GT(effect.Find("Burst")->Require<Particles>().Count(), 5U) << "it sparkles";
    const Vec3 towardsCamera = CamControl::GetCamera().GetObject().Position() - effect.Position();
    EXPECT_GT(glm::dot(effect.Forward(), glm::normalize(towardsCamera)), 0.99F) << "towards the camera";
    EXPECT_TRUE(Heard("minigames/examination/right"));
    EXPECT_TRUE(Areas().WasFound(back));
    EXPECT_EQ(MinigameUI::hintLabel, "1/1");
    EXPECT_EQ(magnifier.count, count);
}

// Two places, one without an instrument: it shows its effect right after the zoom, and the camera goes back to the
// orbit it left; the last one pays the examination's points, and once they have landed the chart opens.
TEST_F(Examination, EachFindingZoomsBackOutAndTheLastPaysAndEnds) {
    MinigameExamination& game = StartFree("labrador", AnimalClass::large_dog, DiseaseID::G_heartburn);
    EXPECT_EQ(MinigameUI::hintLabel, "0/2");
    Examine(game, stomach);
    EXPECT_EQ(game.requiredItem, ItemType::none);
    EXPECT_GT(CamControl::GetCamera().GetObject().Position().y, patient->GetObject().Position().y + 0.1F)
        << "the belly is looked at from above the floor";
    ASSERT_EQ(game.activeFxs.size(), 1U);
    EXPECT_FALSE(game.activeFxs.front()->GetObject().Find("tonguedepressor"));
    EXPECT_EQ(MinigameUI::hintLabel, "1/2");
    Run(1.5F);
    EXPECT_TRUE(game.activeFxs.empty());
    EXPECT_EQ(game.state, ExaminationState::zoomOut);
    Run(0.6F);
    EXPECT_EQ(game.state, ExaminationState::free);
    EXPECT_TRUE(Screen().toggleButton->GetObject().IsActive());

    Examine(game, mouth);
    EXPECT_EQ(game.requiredItem, ItemType::tonguedepressor);
    EXPECT_TRUE(Areas().Objects()->Colliders().at(static_cast<std::size_t>(mouth))->IsEnabled())
        << "the touch stays on up close";
    EXPECT_FALSE(Areas().Objects()->Colliders().at(static_cast<std::size_t>(stomach))->IsEnabled());
    Run(1.5F);
    DropInstrument(OnScreen(TouchOf(mouth)));
    EXPECT_EQ(MinigameUI::hintLabel, "2/2");
    Run(1.5F);
    EXPECT_EQ(game.state, ExaminationState::undef);
    EXPECT_EQ(game.phase, MinigamePhase::done);
    const Vec3 last = CamControl::GetCamera().GetObject().Position();
    EXPECT_EQ(CamControl::GetCamera().GetObject().Parent(), world.Find("Rig")) << "released";
    EXPECT_LT(glm::distance(CamControl::GetCamera().GetObject().Position(), last), 1e-3F) << "where it was";
    EXPECT_FALSE(UIRewards::isEmpty());
    EXPECT_EQ(patient->saveData().diseasePhase, 0) << "not before the points have landed";
    Run(6);
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_FALSE(Areas().active);
    EXPECT_EQ(patient->saveData().diseasePhase, 1);
}

// The toggle hides and shows the icons, is kept in the manager's record, and holds for the next examination.
TEST_F(Examination, TheIconToggleIsSavedAndHoldsForTheNextExamination) {
    EXPECT_TRUE(MinigameManager::showExaminationPoints()) << "a new game shows them";
    StartFree("cat", AnimalClass::small_cat, DiseaseID::D_flea);
    Face(back);
    Image& icon = *Screen().icons.at(static_cast<std::size_t>(back));
    EXPECT_TRUE(icon.GetObject().IsActive());
    EXPECT_EQ(icon.GetSprite(), Screen().iconUndef);
    const float size = icon.GetObject().Require<Rect>().Size().x;
    EXPECT_GE(size, Screen().sizeMin.x);
    EXPECT_LE(size, Screen().sizeMax.x);

    finger.Tap(*world.Find("Screens/Examination/Toggle/On"));
    EXPECT_FALSE(MinigameManager::showExaminationPoints());
    EXPECT_FALSE(icon.GetObject().IsActive());
    const std::string saved = MinigameManager::instance->GetSaveData();
    EXPECT_THAT(saved, testing::HasSubstr("<showExaminationPoints>false</showExaminationPoints>"));

    MinigameManager::OnBack();
    Step();
    MinigameManager::instance->SetSaveData("", 2);
    MinigameManager::instance->SetSaveData(saved, 2);
    StartFree("cat", AnimalClass::small_cat, DiseaseID::D_flea, "reception");
    Face(back);
    EXPECT_FALSE(Screen().icons.at(static_cast<std::size_t>(back))->GetObject().IsActive());
    EXPECT_TRUE(world.Find("Screens/Examination/Toggle/Off")->IsActive());
    finger.Tap(*world.Find("Screens/Examination/Toggle/Off"));
    EXPECT_TRUE(MinigameManager::showExaminationPoints());
    EXPECT_TRUE(Screen().icons.at(static_cast<std::size_t>(back))->GetObject().IsActive());
}

// Closing at the area leaves nothing behind: the camera is back on its rig, the effect is gone without calling back,
// the areas are inactive and the item bar is closed; the step is not done.
TEST_F(Examination, ClosingMidwayLeavesNothingBehind) {
    MinigameExamination& game = StartFree("bear_polar", AnimalClass::large_bear, DiseaseID::G_heartburn);
    Examine(game, stomach);
    ASSERT_EQ(game.activeFxs.size(), 1U);
    const Ref<Object> effect = &game.activeFxs.front()->GetObject();
    EXPECT_TRUE(MinigameManager::OnBack());
    Step();
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_FALSE(effect);
    EXPECT_EQ(CamControl::GetCamera().GetObject().Parent(), world.Find("Rig"));
    EXPECT_FALSE(Areas().active);
    EXPECT_EQ(patient->disease(), DiseaseID::G_heartburn);
    EXPECT_EQ(patient->saveData().diseasePhase, 0);
}

// Every shipped disease that is examined has something to find on every look: each of its places is an area there.
TEST_F(Examination, EveryExaminedDiseaseHasItsPlacesOnEveryLook) {
    std::vector<ExaminationAreas*> looks;
    for (const std::string& name : resources.List("animals/patients", Template::assetKind))
        looks.push_back(&resources.Load<Template>(name)->Instantiate().Require<ExaminationAreas>());
    Step();
    for (const DiseaseID id : EnumValues<DiseaseID>()) {
        const DiseaseInfo* disease = Diseases::GetDisease(id);
        if (!disease || std::ranges::find(disease->therapies, TherapyID::examination) == disease->therapies.end())
            continue;
        EXPECT_FALSE(disease->positions.empty()) << NameOf(id);
        for (const ExaminationPosition& position : disease->positions)
            for (const ExaminationAreas* areas : looks)
                EXPECT_TRUE(areas->GetArea(position.position))
                    << NameOf(id) << " " << NameOf(position.position) << " " << areas->GetObject().Name();
    }
}

// Within the examination's own orbit every area of every look is seen from some pose and not from all, and the camera
// never dips under the floor. From some of those poses its touch is on the screen and the first thing there.
TEST_F(Examination, EveryAreaOfEveryLookIsSeenFromTheOrbitAboveTheFloor) {
    Object& examination = resources.Load<Template>("minigames/examination")->Instantiate();
    Step();
    const CamOrbit& orbit = *CamOrbit::instance;
    ASSERT_EQ(&orbit.GetObject(), examination.Find("Orbit"));
    Camera& camera = CamControl::GetCamera();
    OnEveryLookInTheOrbit([&](Object& /*animal*/, ExaminationAreas& areas) {
        for (int index = 0; index < areas.NumAreas(); ++index) {
            const AnimalObjectPosition pos = areas.GetPosition(index);
            areas.Reset();
            areas.SetRelevant(pos, true);
            int seen = 0;
            int poses = 0;
            int tappable = 0;
            for (float v = orbit.minRotationV; v <= orbit.maxRotationV; v += 5)
                for (float h = 0; h < 360; h += 15) {
                    CamOrbit::SetRot(h, v);
                    EXPECT_GT(camera.GetObject().Position().y, 0.15F) << h << "," << v;
                    areas.Check();
                    ++poses;
                    if (!areas.IsVisible(pos))
                        continue;
                    ++seen;
                    const Collider& touch = *areas.Objects()->Colliders().at(static_cast<std::size_t>(pos));
                    const Vec3 point = camera.WorldToScreen(touch.WorldCenter());
                    if (point.z > 0 && Screen::Area().Contains(Vec2(point)) &&
                        Physics::CastRay(camera.ScreenToRay(Vec2(point)), camera.farClip, Game::layerMaskAnimal)
                                .collider.Get() == &touch)
                        ++tappable;
                }
            EXPECT_GT(seen, 0) << NameOf(pos) << " is never seen";
            EXPECT_LT(seen, poses) << NameOf(pos) << " is seen from everywhere";
            EXPECT_GT(tappable, 0) << NameOf(pos) << " is never tappable";
        }
    });
}

// A patient shows its disease in the first phase by how it moves: each place to be found stays in sight of the orbit
// all through that movement, so that a turn of the patient always brings it into view.
TEST_F(Examination, EveryPlaceStaysInSightWhileThePatientShowsItsDisease) {
    // The places to be found, by what the patient shows while they are looked for.
    std::map<std::vector<Symptom>, std::set<AnimalObjectPosition>> placesBySymptoms;
    for (const DiseaseID id : EnumValues<DiseaseID>())
        if (const DiseaseInfo* disease = Diseases::GetDisease(id)) {
            std::vector<Symptom> shown;
            for (const SymptomInfo& symptom : disease->symptoms)
                if (symptom.IsActive(0) && NameOf(symptom.symptom).starts_with("animation_"))
                    shown.push_back(symptom.symptom);
            for (const ExaminationPosition& place : disease->positions)
                placesBySymptoms[shown].insert(place.position);
        }
    resources.Load<Template>("minigames/examination")->Instantiate();
    Step();
    const CamOrbit& orbit = *CamOrbit::instance;
    OnEveryLookInTheOrbit([&](Object& animal, ExaminationAreas& areas) {
        for (const auto& [shown, places] : placesBySymptoms) {
            animal.Require<AnimalMover>().SetSymptoms(shown);
            areas.Reset();
            for (const AnimalObjectPosition place : places)
                areas.SetRelevant(place, true);
            // Into the movement, then over one round of it, in coarse steps: only the poses matter.
            const auto pass = [&](float seconds) {
                for (float passed = 0; passed < seconds; passed += .25F)
                    world.Step(.25F);
            };
            pass(.8F);
            for (int sample = 0; sample < 6; ++sample, pass(.75F)) {
                std::set<AnimalObjectPosition> unseen = places;
                for (float v = orbit.minRotationV; v <= orbit.maxRotationV && !unseen.empty(); v += 10)
                    for (float h = 0; h < 360 && !unseen.empty(); h += 15) {
                        CamOrbit::SetRot(h, v);
                        areas.Check();
                        std::erase_if(unseen, [&](AnimalObjectPosition pos) { return areas.IsVisible(pos); });
                    }
                for (const AnimalObjectPosition pos : unseen)
                    ADD_FAILURE() << NameOf(pos) << " is out of sight at " << sample * .75F
                                  << " s while the patient shows "
                                  << (shown.empty() ? "nothing" : NameOf(shown.front()));
            }
        }
    });
}

} // namespace
} // namespace vetora
