#include "world/ClinicScene.h"

namespace vetora {
namespace {

class IndicatorTest : public ClinicScene {
protected:
    Indicator& signs = *room("Xray").indicator;

    bool Shown(std::string_view name) const { return signs.GetObject().Find(name)->IsActiveSelf(); }
};

TEST_F(IndicatorTest, ShowsOnlyTheMostImportantState) {
    signs.SetValue(IndicatorType::dirty, true, false);
    signs.SetValue(IndicatorType::hunger, true, true);
    EXPECT_EQ(signs.mostImportant, IndicatorType::hunger);
    EXPECT_TRUE(Shown("Hunger"));
    EXPECT_FALSE(Shown("Dirty"));
    signs.SetValue(IndicatorType::privateHelper, true, false);
    signs.SetTherapy(TherapyType::xray);
    EXPECT_EQ(signs.mostImportant, IndicatorType::therapy);
    EXPECT_TRUE(Shown("Therapy"));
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
    box.UpdateIndicators();
    EXPECT_EQ(box.GetIndicatorState(), IndicatorType::thirst);
    box.SetAnimal(nullptr, false);
    box.UpdateIndicators();
    EXPECT_EQ(box.GetIndicatorState(), IndicatorType::none);
}

} // namespace
} // namespace vetora
