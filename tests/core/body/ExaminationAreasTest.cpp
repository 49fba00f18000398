/*
 * Checks how examination areas decide what the camera sees, what takes touches and how much has
 * been found, and then which faulty templates the bake refuses. The value of a test point feeds
 * its area, the best point of an area supplies its close-up camera and effect place, and
 * visibility together with relevance switches the touch collider. Results change when a check
 * runs, either in a Step while the areas are active or through a direct call of Check. The bake
 * part wraps broken snippets into templates and matches them with their messages.
 */
#include "core/body/BodyTest.h"
#include "engine/scene/ContentCheck.h"
#include "minigames/MinigameUI.h"

namespace vetora {
namespace {

using ExaminationAreasTest = BodyTest;
using enum AnimalObjectPosition;

// A point's value falls from 1 when it faces the camera to 0 at its limit; beyond that it fails.
TEST_F(ExaminationAreasTest, APointIsWorthLessTheFurtherItTurnsFromTheCamera) {
    Object& indicator = Object::Create("Indicator");
    ExaminationTestPoint point{.orientationIndicator = &indicator};
    // The point is tested without an initialized area, so the reciprocal of its limit is set by
    // hand. The limit is 50 degrees here: at 25 the value is 1 - 25/50 = 0.5, at 50 it is 0 and
    // still passes, and from there on it is a flat -1 instead of a growing negative number.
    point.invAngle = 1 / point.maxAngleToCam;
    const struct {
        float degrees;
        bool passes;
        float value;
    } cases[] = {{0, true, 1}, {25, true, 0.5F}, {50, true, 0}, {50.5F, false, -1}, {170, false, -1}};
    for (const auto& row : cases) {
        indicator.SetEuler({-row.degrees, 0, 0});
        EXPECT_EQ(point.Test({0, 0, 10}), row.passes) << row.degrees;
        EXPECT_NEAR(point.lastAngle, row.degrees, 1e-3) << row.degrees;
        EXPECT_NEAR(point.lastRelVal, row.value, 1e-4) << row.degrees;
    }
    // A vector of zero length has no direction to measure; it counts as facing the camera, with an
    // angle of 0.
    EXPECT_TRUE(point.Test({}));
    EXPECT_EQ(point.lastAngle, 0);

    // The best point at 0 does not make its area visible.
    ExaminationArea area{.testPoints = {point}};
    area.Init(true);
    // The area holds a copy of the point, but the copy refers to the same indicator, so turning
    // that one reaches it. At 50 degrees the point itself would pass with 0, while the area wants
    // more than that.
    indicator.SetEuler({-50, 0, 0});
    EXPECT_FALSE(area.Test({0, 0, 10}));
    EXPECT_NEAR(area.lastBestRelVal, 0, 1e-4);
}

// Only relevant areas that face the camera take touches, in the very frame in which the camera turns.
TEST_F(ExaminationAreasTest, TouchesFollowTheCameraForRelevantAreasOnly) {
    EXPECT_FALSE(Touch("Back").IsEnabled());
    EXPECT_FALSE(Touch("Chest").IsEnabled());
    areas->SetRelevant(back, true);
    // Relevance alone does not open a touch; the areas must be active for the next Step to run the
    // check.
    areas->SetActive(true);
    Step();
    EXPECT_TRUE(areas->IsVisible(back));
    EXPECT_TRUE(Touch("Back").IsEnabled());
    EXPECT_NEAR(areas->GetRelValue(back), 1, 1e-3);
    EXPECT_EQ(areas->GetCamPosition(back), world.Find("BackDock")->Get<CameraTarget>());
    EXPECT_EQ(areas->GetFxPosition(back), world.Find("Back"));
    // The chest faces the camera later but is not relevant.
    EXPECT_FALSE(areas->IsVisible(chest));
    EXPECT_FALSE(Touch("Chest").IsEnabled());

    // Seen from 45 degrees towards +z, the leaning point is the better one.
    Look(glm::normalize(Vec3{0, -1, -1}));
    // Checks directly, without a frame in between, so the new camera direction counts at once.
    areas->Check();
    EXPECT_TRUE(areas->IsVisible(back));
    // The leaning point is 5 degrees off the camera with a limit of 45, which gives 1 - 5/45, or
    // about 0.89. Its camera and effect place replace those of the upright point.
    EXPECT_NEAR(areas->GetRelValue(back), 1 - (5.F / 45), 1e-3);
    EXPECT_EQ(areas->GetCamPosition(back), world.Find("LeanDock")->Get<CameraTarget>());
    EXPECT_EQ(areas->GetFxPosition(back), world.Find("Lean"));

    // From the front no point of the back is within its limit.
    Look({0, 0, -1});
    Step();
    EXPECT_FALSE(areas->IsVisible(back));
    EXPECT_FALSE(Touch("Back").IsEnabled());
    // An area whose points all fail reports -1, unlike a place without an area, which reports 0.
    EXPECT_EQ(areas->GetRelValue(back), -1);

    areas->SetRelevant(chest, true);
    Step();
    EXPECT_TRUE(Touch("Chest").IsEnabled());
    // Once inactive, a Step no longer checks, so turning the camera away leaves the chest's touch
    // enabled.
    areas->SetActive(false);
    Look({0, -1, 0});
    Step();
    EXPECT_TRUE(Touch("Chest").IsEnabled()) << "the touches stay as the last check left them";
}

// The hint is the number found over the number relevant: one of two gives 0.5 and "1/2". Places
// that have no area answer with neutral values instead of failing.
TEST_F(ExaminationAreasTest, CountsWhatIsFoundAndAnswersForPlacesWithoutAnArea) {
    areas->SetRelevant(back, true);
    areas->SetRelevant(chest, true);
    areas->SetFound(chest, true);
    EXPECT_FLOAT_EQ(MinigameUI::hintProgress, 0.5F);
    EXPECT_EQ(MinigameUI::hintLabel, "1/2");
    EXPECT_TRUE(areas->LeftRelevants());
    areas->SetFound(back, true);
    EXPECT_EQ(MinigameUI::hintLabel, "2/2");
    EXPECT_FALSE(areas->LeftRelevants());
    // Setting the relevance again starts the search over.
    areas->SetRelevant(back, true);
    EXPECT_FALSE(areas->WasFound(back));
    areas->Reset();
    // Nothing is relevant after the reset and the ear has no area here, so the count stays 0 of 0
    // and the progress is 0 rather than a division by zero.
    areas->SetFound(ear, true);
    EXPECT_EQ(MinigameUI::hintProgress, 0);
    EXPECT_EQ(MinigameUI::hintLabel, "0/0");
    EXPECT_FALSE(areas->LeftRelevants());

    EXPECT_EQ(areas->GetPosition(-1), undef);
    EXPECT_EQ(areas->GetPosition(0), back);
    EXPECT_EQ(areas->GetPosition(1), chest);
    EXPECT_EQ(areas->GetPosition(areas->NumAreas()), undef);
    // The number passed to GetArea is the value of the place, not the index that GetPosition
    // takes.
    EXPECT_EQ(areas->GetArea(12), nullptr);
    EXPECT_EQ(areas->GetArea(static_cast<int>(chest)), areas->GetArea(chest));
    EXPECT_FALSE(areas->IsRelevant(ear));
    EXPECT_FALSE(areas->IsVisible(ear));
    EXPECT_EQ(areas->GetRelValue(ear), 0);
    EXPECT_EQ(areas->GetDisplayPosition(ear), Vec3{});
    EXPECT_EQ(areas->GetDisplayPosition(chest), Vec3(0, 0.5F, 0.5F));
    EXPECT_EQ(areas->GetCamPosition(ear), nullptr);
    // Without an area the effect place falls back to the patient object itself.
    EXPECT_EQ(areas->GetFxPosition(ear), world.Find("Patient"));
}

TEST_F(ExaminationAreasTest, AFaultyTemplateKeepsTheFirstAreaAndGoesOnWithoutMarkers) {
    LogCapture log;
    Object& lone = Build(R"(
        object Lone
          ExaminationAreas
            areas
              - one position=ear displayPoint=.
                testPoints
                  - orientationIndicator=.
              - two position=ear
    )");
    Step();
    EXPECT_THAT(log.errors, testing::ElementsAre("ExaminationAreas.Start - area already set: ear",
                                                 "ExaminationAreas.Start - AnimalObjects not found in Lone"));
    auto& loneAreas = lone.Require<ExaminationAreas>();
    EXPECT_EQ(loneAreas.GetArea(ear)->editorID, "one");
    // Visibility is still worked out without any touch colliders to switch, and the check adds no
    // further error to the two logged at the start.
    loneAreas.SetRelevant(ear, true);
    Look({0, 0, -1});
    loneAreas.Check();
    EXPECT_TRUE(loneAreas.IsVisible(ear));
    EXPECT_EQ(log.errors.size(), 2U);
}

class BakeCheck : public SceneTest {
protected:
    // No scene is needed, but the component types must be known before the templates can be
    // checked.
    BakeCheck() { RegisterAllComponents(registry); }
};

// The bake refuses what the game would only log, and areas that could never be seen.
TEST_F(BakeCheck, RefusesMarkersAndAreasThatCannotWork) {
    const struct {
        const char* lines;
        const char* fault;
    } cases[] = {
        {"AnimalObjects\nobject A\n  AnimalObject type=tickPosition position=ear\n"
         "object B\n  AnimalObject type=tickPosition position=ear",
         "two markers of tickPosition at ear"},
        {"AnimalObjects\nobject A\n  AnimalObject type=collider position=nose",
         "the marker of collider at nose has no collider"},
        {"ExaminationAreas\n  areas\n    - a", "an examination area needs a place of the body"},
        {"ExaminationAreas\n  areas\n    - a position=ear\n      testPoints\n        - orientationIndicator=. "
         "camPosition=C\n"
         "    - b position=ear",
         "two examination areas at ear"},
        {"ExaminationAreas\n  areas\n    - a position=ear", "the examination area at ear has no testPoints"},
        {"ExaminationAreas\n  areas\n    - a position=ear\n      testPoints\n        - orientationIndicator=.",
         "a test point at ear needs an orientationIndicator and a camPosition"},
        {"ExaminationAreas\n  areas\n    - a position=ear\n      testPoints\n"
         "        - orientationIndicator=. camPosition=C maxAngleToCam=0",
         "a test point at ear needs a maxAngleToCam above 0"},
    };
    int id = 0;
    for (const auto& row : cases) {
        std::string text = "object faulty" + std::to_string(++id) + "\n";
        // Indents each line by two spaces, so that the snippet becomes the body of the numbered
        // object. The last line has no line break, so find returns npos and the minimum turns it
        // into the end of the text.
        for (std::string_view rest = row.lines; !rest.empty();) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            text += "  " + std::string(rest.substr(0, end)) + "\n";
            // Skips the line and its break without running past the end. For "a\nb" it drops 2
            // characters, then min(2, 1) = 1, and the loop ends.
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        // Object C gives the snippets with camPosition=C a valid target, so that they fail for the
        // intended reason alone.
        AddContent(text + "  object C\n    Camera\n    CameraTarget\n");
    }
    const std::vector<std::string> faults = CheckAllContent();
    // One fault per template: a second message from the same snippet would break the count.
    EXPECT_EQ(faults.size(), std::size(cases)) << testing::PrintToString(faults);
    for (const auto& row : cases)
        EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(row.fault)));
}

} // namespace
} // namespace vetora
