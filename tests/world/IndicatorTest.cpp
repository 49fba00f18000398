/*
 * Drives the signs of a treatment room and of a patient box, and reads back which picture is
 * switched on. Most tests act on the Xray room's Indicator in the small clinic scene: they set
 * states or a kind of treatment, then compare mostImportant with the objects that are active. Box
 * tests go through the room instead, where UpdateIndicators turns the patient's needs into a
 * state. The last test builds the game's own sign objects and walks through the kinds of step and
 * the states to see that pictures exist for them.
 */
#include "app/Components.h"
#include "engine/render/Model.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

class IndicatorTest : public ClinicScene {
protected:
    // Bound after the ClinicScene base is constructed, so the Xray room is already there to be
    // asked for its indicator.
    Indicator& signs = *room("Xray").indicator;

    // The name must exist below the sign's object, because the result of Find is used at once.
    bool Shown(std::string_view name) const { return signs.GetObject().Find(name)->IsActiveSelf(); }
};

TEST_F(IndicatorTest, ShowsOnlyTheMostImportantState) {
    signs.SetValue(IndicatorType::dirty, true, false);
    // Hunger outranks dirty although dirty was set first and stays set: rank decides, not order.
    signs.SetValue(IndicatorType::hunger, true, true);
    EXPECT_EQ(signs.mostImportant, IndicatorType::hunger);
    EXPECT_TRUE(Shown("Hunger"));
    EXPECT_FALSE(Shown("Dirty"));
    signs.SetValue(IndicatorType::privateHelper, true, false);
    signs.SetTherapy(TherapyType::xray);
    EXPECT_EQ(signs.mostImportant, IndicatorType::therapy);
    EXPECT_TRUE(Shown("Therapy"));
    // A treatment shows two objects together, the general picture and the marker of its kind.
    EXPECT_TRUE(Shown("Xray"));
    EXPECT_FALSE(Shown("Hunger"));

    signs.Clear();
    EXPECT_EQ(signs.GetMostImportant(), IndicatorType::none);
    EXPECT_FALSE(Shown("Therapy"));
    EXPECT_FALSE(Shown("Xray"));
}

TEST_F(IndicatorTest, AWaitStepShowsNoTreatmentAndAKindWithoutItsMarkerShowsTheGeneralOne) {
    signs.SetTherapy(TherapyType::wait);
    EXPECT_EQ(signs.mostImportant, IndicatorType::none);
    EXPECT_TRUE(Shown("Any"));
    signs.SetTherapy(TherapyType::cardiogram);
    // The scene's sign has no cardiogram marker, so no kind is active, yet the therapy state still
    // counts.
    EXPECT_EQ(signs.activeTherapy, TherapyType::undef);
    EXPECT_EQ(signs.mostImportant, IndicatorType::therapy);
    // The same kind again changes nothing, even after the state was switched off.
    signs.SetTherapy(TherapyType::xray);
    signs.SetValue(IndicatorType::therapy, false, true);
    signs.SetTherapy(TherapyType::xray);
    EXPECT_EQ(signs.mostImportant, IndicatorType::none);
}

TEST_F(IndicatorTest, ABoxShowsWhatItsPatientLacksAndAnEmptyRoomNothing) {
    auto& box = room<AnimalBox>("CatBox");
    box.SetAnimal(&Patient(AnimalClass::small_cat), true);
    Slot(box, RoomEquipmentType::food).SetItem(&ItemOf(ItemVariation::food_std), 1, false);
    // The sign is read after this call, which works it out from the slots: food is filled and
    // water is not, so thirst is left.
    box.UpdateIndicators();
    EXPECT_EQ(box.GetIndicatorState(), IndicatorType::thirst);
    box.SetAnimal(nullptr, false);
    box.UpdateIndicators();
    EXPECT_EQ(box.GetIndicatorState(), IndicatorType::none);
}

TEST_F(IndicatorTest, ARoomStartedAfreshTakesDownTheSignsOfThePatientItHeld) {
    auto& xray = room("Xray");
    xray.SetAnimal(&Patient(AnimalClass::small_cat), true);
    signs.SetTherapy(TherapyType::xray);
    ASSERT_TRUE(Shown("Xray"));

    xray.SetSavedata(xray.id, nullptr, 0);
    EXPECT_FALSE(xray.animal);
    EXPECT_FALSE(Shown("Xray")) << "the step's sign of a patient that is gone";
    EXPECT_FALSE(Shown("Therapy"));
    EXPECT_EQ(xray.GetIndicatorState(), IndicatorType::none);
}

/// The signs that the game's rooms and boxes carry.
class GameSigns : public SceneTest {
protected:
    GameSigns() : SceneTest(true) { RegisterAllComponents(registry); }
};

// Seen from outside, every kind of step that a patient can wait for has a sign of its own that can be seen, and every
// state a picture; a sign that shows nothing would leave the player guessing.
TEST_F(GameSigns, EveryKindOfStepAndEveryStateHasAPictureOfItsOwn) {
    for (const char* name : {"clinic/roomSigns", "clinic/boxSigns"}) {
        SCOPED_TRACE(name);
        auto& signs =
            Build("object Signs\n  instance " + std::string(name) + " Sign").Find("Sign")->Require<Indicator>();
        Step();
        for (std::size_t type = 0; type < IndexOf(TherapyType::COUNT); ++type) {
            const auto kind = static_cast<TherapyType>(type);
            signs.SetTherapy(kind);
            EXPECT_EQ(signs.activeTherapy, kind) << NameOf(kind);
            const Object* marker = signs.therapyIndicators.at(type);
            // Stops the test here when a marker is missing, since the next lines follow the
            // pointer.
            ASSERT_TRUE(marker) << NameOf(kind);
            EXPECT_TRUE(marker->IsActiveSelf());
            EXPECT_TRUE(marker->GetBelow<Model>(Search::all)) << NameOf(kind);
        }
        signs.Clear();
        for (const IndicatorType state : {IndicatorType::therapy, IndicatorType::hunger, IndicatorType::thirst,
                                          IndicatorType::dirty, IndicatorType::privateHelper}) {
            const Object* icon = signs.icons.at(IndexOf(state));
            // The name is made a string because comparing two char pointers would compare
            // addresses.
            if (state != IndicatorType::therapy && std::string(name) == "clinic/roomSigns") {
                EXPECT_FALSE(icon) << "a treatment room has no food, water or litter";
                continue;
            }
            ASSERT_TRUE(icon) << NameOf(state);
            EXPECT_TRUE(icon->GetBelow<Model>(Search::all)) << NameOf(state);
        }
    }
}

} // namespace
} // namespace vetora
