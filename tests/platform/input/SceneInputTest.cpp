/*
 * Plays finger gestures on the scene's input catcher and checks what SceneInput makes of them: a
 * tap, long press, swipe or pinch event, or a click on the Clickable under the finger. A click
 * enters the clickable's target, whose camera target tells the rig where to fly.
 */
#include "platform/input/SceneInput.h"

#include "platform/camera/RigTest.h"
#include "platform/input/ClickTarget.h"
#include "platform/input/Clickable.h"
#include "support/LogCapture.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using SceneInputTest = RigTest;

// Writes down how it is entered and left. It offers the menu pose as its view, 10 above the start
// pose, so a flight there can be told from staying put.
class Sight final : public ClickTarget {
public:
    std::vector<std::string> heard;

    void OnEnter(bool /*instant*/) override { heard.emplace_back("enter"); }
    void OnLeave(IClickTarget* next) override { heard.emplace_back(next ? "replaced" : "left"); }
    CameraTarget* GetCamTarget() override { return GetObject().FindNear("Menu")->Get<CameraTarget>(); }
};

TEST_F(SceneInputTest, ATapFliesToItsTargetAndFreeModeLeavesByTheTargetsExit) {
    auto& sight = At("Box").Add<Sight>();
    sight.camTargetLeave = At("Exit").Get<CameraTarget>();
    At("Box").Require<Clickable>().target = &sight;
    GoFree();

    finger.Tap({640, 360});
    finger.Tap({640, 360});
    Run(1);
    EXPECT_THAT(RigPosition(), IsAt(0, 10, 0));
    EXPECT_EQ(CamControl::mode, CamMode::fix);
    // Three clicks on the box give two enters, so one of them is dropped. Clicking the current
    // target again leaves it first with a non-null next, hence "replaced"; going free passes null,
    // hence "left".
    CamControl::OnClickable(At("Box").Get<Clickable>());
    CamControl::SetFreeMode(false);
    // No frame runs in between: Exit has timeFadeTo=0, so the rig is there at once.
    EXPECT_THAT(RigPosition(), IsAt(1, 2, 3));
    EXPECT_THAT(sight.heard, ElementsAre("enter", "replaced", "enter", "left"));

    GoFree();
    EXPECT_THAT(RigPosition(), IsAt(0, 0, 0));
}

// Something tappable that is no clickable, such as a patient in its room, lets the tap through to the room behind it.
TEST_F(SceneInputTest, ATapOnSomethingThatIsNoClickableGoesToTheClickableBehindIt) {
    auto& sight = At("Box").Add<Sight>();
    At("Box").Require<Clickable>().target = &sight;
    // Stands at x 10, between the camera at the origin and the box at x 20.
    Build("object Patient at=10,0,0 layer=8\n  BoxCollider");
    GoFree();
    Object* heard = nullptr;
    SceneInput::onTap.Join(&At("Catcher"), [&](const PointerEvent&, Object* hit) { heard = hit; });

    finger.Tap({640, 360});
    EXPECT_EQ(heard, &At("Patient")) << "the tap still tells what lies in front";
    EXPECT_THAT(sight.heard, ElementsAre("enter"));
}

TEST_F(SceneInputTest, AClickableWithoutATargetIsReported) {
    GoFree();
    const LogCapture log;
    // Misses the box and logs nothing; the single error belongs to the next tap.
    finger.Tap({100, 100});
    finger.Tap({640, 360});
    EXPECT_THAT(log.errors, ElementsAre("Clickable: Box layer not set to clickable!"));
}

TEST_F(SceneInputTest, TellsTapsLongPressesAndSwipesApart) {
    std::string heard;
    const Object* owner = &At("Catcher");
    SceneInput::onTap.Join(owner, [&](const PointerEvent&, Object*) { heard += "tap"; });
    SceneInput::onDownLong.Join(owner, [&](const PointerEvent&, Object*) { heard += "long "; });
    SceneInput::onSwipe.Join(owner, [&](Direction direction) { heard += NameOf(direction); });

    struct Case {
        Vec2 way;
        int frames;
        const char* expected;
    };
    // A move of 60 still counts as a tap; 90 is too far for that and too short for a swipe. A
    // swipe needs a clear main axis, so 300 by 300 is none, and 400 spread over 90 frames is too
    // slow. A long press does not replace the tap, which follows it.
    for (const Case& c : {Case{{60, 0}, 5, "tap"}, Case{{90, 0}, 5, ""}, Case{{0, 0}, 150, "long tap"},
                          Case{{400, 30}, 20, "right"}, Case{{-400, 0}, 20, "left"}, Case{{0, 200}, 20, "up"},
                          Case{{-15, -200}, 20, "down"}, Case{{300, 300}, 20, ""}, Case{{400, 0}, 90, ""}}) {
        heard.clear();
        finger.Drag({640, 360}, Vec2(640, 360) + c.way, c.frames);
        EXPECT_EQ(heard, c.expected) << c.way.x << "," << c.way.y;
    }

    heard.clear();
    // While the camera is in flight, a press gives neither a tap nor a long press.
    CamControl::SetMode(CamMode::fix, CameraTargetType::start, 5);
    finger.Drag({640, 360}, {640, 360}, 90);
    EXPECT_EQ(heard, "");
}

TEST_F(SceneInputTest, APinchIsMeasuredInScreenDiagonals) {
    std::vector<float> zooms;
    SceneInput::onZoom.Join(&At("Catcher"), [&](float zoom) { zooms.push_back(zoom); });
    Finger second(1);
    finger.Press({500, 300});
    second.Press({700, 300});
    Step(3);
    // A tenth of the diagonal arrives as 0.2, twice the share. The frames after it add no event,
    // as both fingers rest.
    second.MoveBy({glm::length(Screen::Size()) / 10, 0});
    Step(3);
    EXPECT_THAT(zooms, ElementsAre(testing::FloatNear(0.2F, 0.001F)));
}

} // namespace
} // namespace vetora
