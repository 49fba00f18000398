/*
 * Drives a bar of event buttons through a small UI scene and compares what it shows over time. The
 * tests queue, update or remove buttons by type, then advance time with Step and Run, because a
 * queued button enters only as frames pass. Shown() reads the bar's active list as text, while the
 * pending list is checked directly where a request must not be left waiting.
 */
#include "progression/events/EventButtons.h"

#include "app/Components.h"
#include "engine/animation/AnimationComponents.h"
#include "platform/toolkit/ToolkitComponents.h"
#include "progression/events/EventButton.h"
#include "support/UiTest.h"
#include "ui/ingame/IngameUI.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using Type = EventButtonType;

class EventButtonsTest : public UiTest {
protected:
    EventButtonsTest() {
        RegisterAnimationComponents(registry);
        RegisterToolkitComponents(registry);
        RegisterScreenComponents(registry);
        RegisterProgressionComponents(registry);
        // The three children of Bar are patterns, and the shown buttons are copies of them. Only
        // the wheel names a removal clip, half a second long, which the test of a leaving button
        // depends on.
        Build(R"(
            clip leave length=.5
              scale . 1 0
            object hud
              Canvas
              GlobalIndicators
                indicators
                  - wheel wheelOfFortune obj=WheelGlow
              object WheelGlow
              object Bar
                EventButtons
                object Wheel
                  EventButton wheelOfFortune notifier=Badge removeClipName=leave
                  ClipPlayer leave autoplay=false
                  object Badge
                    Text
                    Notifier .
                object Postcard
                  EventButton newPostcard
                object Patient
                  EventButton newAnimal)");
        bar = &At("Bar").Require<EventButtons>();
    }

    /// The shown buttons, by type and count.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const EventButtonInfo& entry : bar->activeButtons)
            shown.push_back(NameOf(entry.type) + " " + std::to_string(entry.button->count));
        return shown;
    }

    EventButtons* bar = nullptr;
};

TEST_F(EventButtonsTest, ButtonsEnterOneAtATime) {
    EXPECT_FALSE(At("Wheel").IsActiveSelf());
    bar->AddButton(Type::wheelOfFortune, 1, true, false);
    bar->AddButton(Type::newPostcard, 2, true, false);
    bar->AddButton(Type::newAnimal, 1, true, false);
    Step();
    EXPECT_THAT(Shown(), ElementsAre("wheelOfFortune 1"));
    // About 0.2 seconds lie between two entries: at 0.15 the second button is still held back, at
    // 0.25 it is in, and by 0.45 the third has followed.
    Run(0.15F);
    EXPECT_EQ(Shown().size(), 1U);
    Run(0.1F);
    EXPECT_EQ(Shown().size(), 2U);
    Run(0.2F);
    EXPECT_THAT(Shown(), ElementsAre("wheelOfFortune 1", "newPostcard 2", "newAnimal 1"));
    EXPECT_TRUE(At("WheelGlow").IsActiveSelf());

    // The counter only runs while something waits, so a late button waits one delay.
    Run(60);
    bar->RemoveButton(Type::newAnimal);
    Run(1);
    bar->AddButton(Type::newAnimal, 1, true, false);
    Run(0.15F);
    EXPECT_EQ(Shown().size(), 2U);
    Run(0.1F);
    EXPECT_EQ(Shown().size(), 3U);
}

TEST_F(EventButtonsTest, AShownButtonCountsOnAndAQueuedOneIsUpdatedOrDropped) {
    bar->AddButton(Type::newPostcard, 1, true, false);
    // With the third argument false the count is added, with true it replaces the old one: 1 and 2
    // make 3 here, a further 2 makes 5, and the last call sets it back to 1.
    bar->AddButton(Type::newPostcard, 2, false, false);
    bar->AddButton(Type::wheelOfFortune, 1, true, false);
    // The wheel is still waiting behind the postcard, so the removal takes it out of the queue and
    // its glow does not come on.
    bar->RemoveButton(Type::wheelOfFortune);
    Run(1);
    EXPECT_THAT(Shown(), ElementsAre("newPostcard 3"));
    EXPECT_FALSE(At("WheelGlow").IsActiveSelf());

    bar->AddButton(Type::newPostcard, 2, false, false);
    EXPECT_THAT(Shown(), ElementsAre("newPostcard 5"));
    bar->AddButton(Type::newPostcard, 1, true, false);
    EXPECT_THAT(Shown(), ElementsAre("newPostcard 1"));
    EXPECT_TRUE(bar->pending.empty());
}

TEST_F(EventButtonsTest, ALeavingButtonStillCountsAndGoesWhenItsClipEnds) {
    bar->AddButton(Type::wheelOfFortune, 1, true, false);
    Step();
    // A Ref turns false once its object is destroyed, which lets the end of the test see that the
    // button itself has gone.
    const Ref<Object> shown = &bar->activeButtons.front().button->GetObject();
    EXPECT_EQ(shown->Require<EventButton>().notifier->current, 1);
    bar->RemoveButton(Type::wheelOfFortune);
    Run(0.2F);
    // After 0.2 seconds of the clip the button is still in the active list, so the new count lands
    // on it instead of queuing another. The removal goes on all the same: at 0.7 seconds the clip
    // of 0.5 is over and the button is gone.
    bar->AddButton(Type::wheelOfFortune, 4, true, false);
    EXPECT_THAT(Shown(), ElementsAre("wheelOfFortune 4"));
    EXPECT_TRUE(bar->pending.empty());
    Run(0.5F);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(bar->activeButtons.empty());
}

TEST_F(EventButtonsTest, ATapAsksTheScreenAndAResetClearsTheBar) {
    std::vector<Type> asked;
    const Trackable listener;
    IngameUI::actionOnEventButton.Join(&listener, [&](Type type) { asked.push_back(type); });
    bar->AddButton(Type::wheelOfFortune, 1, true, false);
    // The scene has no button for report, so this request must come to nothing.
    bar->AddButton(Type::report, 1, true, false);
    Run(1);
    bar->activeButtons.front().button->OnClick();
    EXPECT_THAT(asked, ElementsAre(Type::wheelOfFortune));
    EXPECT_THAT(Shown(), ElementsAre("wheelOfFortune 1")) << "the wheel's button stays";

    bar->AddButton(Type::newPostcard, 1, true, false);
    // Reset must drop the postcard just requested as well as the shown wheel, or it would appear
    // during the next second. The three children left are the patterns.
    bar->Reset();
    Run(1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(At("Bar").ChildCount(), 3);
}

} // namespace
} // namespace vetora
