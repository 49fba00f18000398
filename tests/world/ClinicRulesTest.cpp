/*
 * Feeds small clinics and decoration catalogues to CheckAllContent() and compares all its findings
 * at once with the expected reasons. AddClinic() writes a clinic that passes, and each case
 * changes one thing in it, so each finding belongs to one case. Findings are matched as substrings
 * in any order but as a complete set: an extra finding fails the test, whether it comes from a
 * good clinic or a bad one.
 */
#include "app/Components.h"
#include "engine/scene/ContentCheck.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

namespace vetora {
namespace {

using testing::HasSubstr;

class ClinicRulesTest : public SceneTest {
protected:
    // The content texts name their components by type, so the types are registered before any
    // content is added.
    ClinicRulesTest() { RegisterAllComponents(registry); }

    /// A clinic that a new game can play, with the case's changes: `box` is the box's classes, `slots` more slots.
    void AddClinic(const std::string& folder, std::string_view reception, std::string_view box,
                   std::string_view slots = "", std::string_view signs = "therapy") {
        // The extra slots land beside Reception, Examination and Box, so later lines of a case
        // must carry their own indentation, deep enough to lie inside their object. The names with
        // a dollar sign are not touched by the formatting; the content's own `define` fills them
        // in.
        AddContent(fmt::format(R"(
            define piece kind level=1
              object P
                Furniture id=$kind level=$level
                  compabilitySets
                    - all certificate=all AnimalClass=all animalTargets=S,W objects=Kit
                object S
                  AnimalTarget type=std
                object W
                  AnimalTarget type=weigh
                object Kit
                  object Food
                    RoomEquipment type=food requiredItemType=food
                  object Water
                    RoomEquipment type=water requiredItemType=water
                  object Litter
                    RoomEquipment type=clean requiredItemType=clean
            object {0}/clinic
              Facility houses=Main
              object Main
                House
                object Reception
                  Room id=1 decoType=furnitureEntrance animalFamilies={1} decoAnchor=A
                  object A
                    piece furnitureEntrance
                  object Signs
                    Indicator
                      indicators
                        - {4} indicator=Icon
                    object Icon
                object Examination
                  Room id=2 decoType=furnitureExaminationroom animalFamilies=all decoAnchor=A
                  object A
                    piece furnitureExaminationroom
                object Box
                  AnimalBox id=3 decoType=furnitureBox animalFamilies={2} decoAnchor=A
                  object A
                    piece furnitureBox
                {3}
        )",
                               folder, reception, box, slots, signs));
    }
};

TEST_F(ClinicRulesTest, TheBakeRefusesAClinicThatANewGameCannotPlayOrThatLosesSavedRooms) {
    // `reason` is only a part of the finding's text; the rest is not checked.
    struct Case {
        std::string_view reception, box, slots, signs, reason;
    };
    // Examples of the single change: `Other` takes the id 2 that Examination already has, and
    // `Far` takes 10000, the first id that is too high.
    const std::vector<Case> cases{
        {"all", "small_cat,large_dog,large_bear,small_bear,small_horse", "", "therapy", "no box admits small_monkey"},
        {"small_cat", "all", "", "therapy", "a new game needs a bought reception that admits all"},
        {"all", "all", "object Other\n                  Room id=2 decoType=furnitureStorageroom", "therapy",
         "slot id 2 is used twice"},
        {"all", "all", "object Far\n                  Room id=10000 decoType=furnitureStorageroom", "therapy",
         "has the id 10000, which is not below 10000"},
        {"all", "all", "", "hunger", "rooms other than boxes show only the therapy sign"},
        {"all", "all",
         "object Bench\n                  DecoContainer id=9 decoType=bench decoAnchor=A\n"
         "                  object A\n                    object P\n                      DecoObject level=0 "
         "variation=-1",
         "therapy", "starts at level 1 with a placeholder"},
        {"all", "all",
         "object XRay\n                  Room id=4 decoType=furnitureXrayroom animalFamilies=all decoAnchor=A\n"
         "                  object A\n                    piece furnitureXrayroom",
         "therapy", "furnitureXrayroom at level 1 lacks xRayProjector"},
    };
    std::vector<testing::Matcher<std::string>> expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Each clinic gets its own folder, case0 upwards, so all of them can be present when the
        // check runs once.
        AddClinic(fmt::format("case{}", i), c.reception, c.box, c.slots, c.signs);
        expected.push_back(HasSubstr(c.reason));
    }
    // No reason is added for this one, so the seven expected findings leave no room for a
    // complaint about the default clinic.
    AddClinic("good", "all", "all");
    EXPECT_THAT(CheckAllContent(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(ClinicRulesTest, TheBakeRefusesADecorationKindThatOffersNoChoiceOrLacksAPiece) {
    // Names of pieces read kind, variation, level. Variations 0 and 1 exist, which makes bench_02
    // below a missing piece.
    AddContent(R"(
        object deco/bench_00_01
          DecoObject id=bench level=1 variation=0
        object deco/bench_01_01
          DecoObject id=bench level=1 variation=1
    )");
    // `first` is just a name, while `second` is a whole list line with its dash, or empty for a
    // catalogue with a single variation.
    const auto addCatalogue = [&](std::string_view name, std::string_view kind, std::string_view first,
                                  std::string_view second) {
        AddContent(fmt::format(R"(
            object deco/{0}
              DecoManager folder=deco
                decos
                  - {0} {1} decoOutdoor
                    variations
                      - {2}
                      {3}
        )",
                               name, kind, first, second));
    };
    addCatalogue("one", "bench", "bench_00", "");
    addCatalogue("missing", "bench", "bench_00", "- bench_02");
    // Neither piece names the kind lamp, yet one finding, for bench_00, is expected for both.
    addCatalogue("misnamed", "lamp", "bench_00", "- bench_01");
    addCatalogue("good", "bench", "bench_00", "- bench_01");
    EXPECT_THAT(CheckAllContent(),
                testing::UnorderedElementsAre(HasSubstr("bench needs at least two variations"),
                                              HasSubstr("the decoration deco/bench_02_01 is missing"),
                                              HasSubstr("the decoration bench_00 does not name its kind")));
}

} // namespace
} // namespace vetora
