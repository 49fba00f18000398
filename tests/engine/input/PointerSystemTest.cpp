/*
 * Presses, moves and lifts a simulated finger over a small interface and checks which objects hear
 * of it, and in which order. Probes on Scene and Panel write down each event as a word, and a test
 * takes the words out to compare them. Finger helpers drive whole gestures, while direct calls on
 * the input followed by a step put several changes into one frame. Coordinates count from the
 * bottom left of a screen of 1280 by 720.
 */
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Group.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PressProbe : public Component, public PressHandler {
public:
    // Empties the record as it returns it, so each check sees only what was heard since the one
    // before.
    std::string Take() { return std::exchange(heard, {}); }

    std::function<void()> whenHeard = [] {};
    PointerEvent last;

protected:
    void Hear(const std::string& what, const PointerEvent& event) {
        heard += (heard.empty() ? "" : " ") + what;
        last = event;
        // Comes after the event is recorded, so that a callback that throws or destroys objects
        // cannot lose the word.
        whenHeard();
    }

private:
    void OnPointerDown(const PointerEvent& event) override { Hear("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Hear("up", event); }
    void OnTap(const PointerEvent& event) override { Hear("tap", event); }

    std::string heard;
};

// Hears presses as well as drags in one record, which lets tests check how the two are
// interleaved.
class DragProbe final : public PressProbe, public DragHandler {
    void OnDragBegin(const PointerEvent& event) override { Hear("begin", event); }
    void OnDrag(const PointerEvent& event) override { Hear("step", event); }
    void OnDragEnd(const PointerEvent& event) override { Hear("end", event); }
};

class PointerSystemTest : public UiTest {
protected:
    // Panel comes after Scene and so lies in front of it, covering 540 to 740 by 260 to 460. It
    // has no area of its own to hit, only that of its child Face. Inner covers 0 to 200 both ways.
    // This member has to stay above the probes, whose initialisers look up objects that it builds.
    Object& canvas = Build(R"(
        object screen
          Canvas
          object Scene
            HitArea
            object Inner
              Rect bottomLeft size=200
              HitArea
          object Panel
            Rect size=200
            Group
            object Face
              HitArea
    )");
    DragProbe& scene = At("Scene").Add<DragProbe>();
    PressProbe& panel = At("Panel").Add<PressProbe>();
};

TEST_F(PointerSystemTest, TheFrontMostHitIsHandledOnItOrAbove) {
    finger.Tap(At("Panel"));
    EXPECT_EQ(panel.Take(), "down up tap");
    // The event names the object that was hit, although its parent handled it.
    EXPECT_EQ(panel.last.pressed, &At("Face"));
    EXPECT_EQ(scene.Take(), "");
    EXPECT_THAT(PointerSystem::HitsAt({640, 360}), ElementsAre(&At("Face"), &At("Scene")));
}

TEST_F(PointerSystemTest, ADragHasAThresholdAndOneSummedStepAFrame) {
    finger.Press({300, 600});
    // Nine units stay below the threshold, so no drag begins yet.
    finger.MoveBy({9, 0});
    EXPECT_EQ(scene.Take(), "down");

    input.MoveFinger(0, {320, 600});
    input.MoveFinger(0, {350, 610});
    // Both moves fall into one frame and become one step, from (309, 600) to (350, 610), hence
    // (41, 10). The nine units moved before are not counted again, and the later frames add no
    // step while the finger rests.
    Step(3);
    EXPECT_EQ(scene.Take(), "begin step");
    EXPECT_EQ(scene.last.delta, Vec2(41, 10));
    EXPECT_EQ(scene.last.pressPosition, Vec2(300, 600));

    finger.MoveTo({400, 600});
    finger.Lift();
    EXPECT_EQ(scene.Take(), "step up tap end");

    // Lifted over the Panel, the finger makes no tap on Scene, and the Panel hears nothing of a
    // press that began elsewhere.
    finger.Drag({300, 600}, At("Panel"), 1);
    EXPECT_EQ(scene.Take(), "down begin step up end");
    EXPECT_EQ(scene.last.hit, &At("Face"));
    EXPECT_EQ(panel.Take(), "");
}

TEST_F(PointerSystemTest, ATapSurvivesASlipButNotARealDragOfWhatLiesAbove) {
    auto& inner = At("Inner").Add<PressProbe>();
    // Inner ends at x = 200 and takes no drags, so its parent Scene gets the drag. A slip of 20
    // units off Inner still leaves it its tap.
    finger.Drag({195, 100}, {215, 100}, 1);
    EXPECT_EQ(inner.Take(), "down up tap");
    EXPECT_EQ(scene.Take(), "begin step end");

    finger.Press({100, 100});
    finger.MoveBy({40, 0});
    // After 40 units Inner hears "up" while the finger is still down. Its press is over for good:
    // moving back and lifting brings no tap.
    EXPECT_EQ(inner.Take(), "down up");
    finger.MoveBy({-40, 0});
    finger.Lift();
    EXPECT_EQ(inner.Take(), "");
}

TEST_F(PointerSystemTest, WhatIsHiddenWhileHeldIsNotTapped) {
    finger.Press(At("Panel"));
    // The press still gets its "up" so that it does not stay open, but no tap. Scene, now
    // uncovered, must not receive the lift of a press it never had.
    At("Panel").Require<Group>().SetBlocksInput(false);
    finger.Lift();
    EXPECT_EQ(panel.Take(), "down up");
    EXPECT_EQ(scene.Take(), "");
}

TEST_F(PointerSystemTest, TapsWithinOneFrameAreAllDelivered) {
    for (const Vec2 point : {Vec2(640, 360), Vec2(300, 600)}) {
        input.PressFinger(0, point);
        input.LiftFinger(0, point);
    }
    // Both taps use finger 0, so they are delivered one after the other, a whole tap in each
    // frame.
    Step();
    EXPECT_EQ(panel.Take(), "down up tap");
    Step();
    EXPECT_EQ(scene.Take(), "down up tap");
}

TEST_F(PointerSystemTest, LosingTheFocusEndsADragWithoutATap) {
    finger.Press({300, 600});
    finger.MoveBy({20, 0});
    input.ReleaseAll();
    Step();
    EXPECT_THAT(Input::Touches(), IsEmpty());
    // The drag was already closed by the release, so the real lift must not add a second "up".
    finger.Lift();
    EXPECT_EQ(scene.Take(), "down begin step up end");
}

TEST_F(PointerSystemTest, HandlersMayThrowAndDestroy) {
    const LogCapture log;
    panel.whenHeard = [] { throw std::runtime_error("ouch"); };
    finger.Tap(At("Panel"));
    EXPECT_EQ(panel.Take(), "down up tap");
    // Three errors for three events: an exception from one handler call does not keep the next
    // event from being delivered.
    EXPECT_THAT(log.errors, testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("ouch"))));

    int calls = 0;
    scene.whenHeard = [&] {
        // The second call is the beginning of the drag. Once the canvas is destroyed the rest of
        // the gesture must reach nobody, so the count stays at 2.
        if (++calls == 2)
            canvas.Destroy();
    };
    finger.Drag({300, 600}, {500, 600});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.errors.size(), 3U);
}

TEST_F(PointerSystemTest, TheWheelPinchesWithoutPressingAnything) {
    for (const float notches : {1.F, -30.F}) {
        input.TurnWheel({300, 600}, notches);
        Step(2);
        ASSERT_EQ(Input::TouchCount(), 2);
        const Touch a = Input::Touches()[0];
        const Touch b = Input::Touches()[1];
        // The change in the distance between the two touches since the last frame. Its sign has to
        // match that of the notches: apart for 1, together for -30.
        const float spread =
            glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
        EXPECT_GT(spread * notches, 0);
        Run(1);
        EXPECT_EQ(Input::TouchCount(), 0);
    }
    EXPECT_EQ(scene.Take(), "");
}

} // namespace
} // namespace vetora
