/*
 * Drives a button, a slider and a scrolling list with simulated fingers and checks what the player
 * would get. The fixture builds one screen from text, and the controls' bindings write words into
 * a Diary on its root. Tests then compare those words, which shows both the order and the number
 * of calls, or they compare values and positions. Reading the notes empties the diary, so an
 * expectation covers only what happened since the last reading.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/UiTest.h"

namespace vetora {
namespace {

class Diary final : public Component {
public:
    // A blank follows the last word too, hence the one at the end of the expected texts.
    void Note(const std::string& word) { notes += word + " "; }

    std::string notes;
};

class ControlTest : public UiTest {
protected:
    // Diary and its action are registered before Build because the text names both. The notes of
    // the first frame are dropped, so a test starts with an empty diary.
    ControlTest() {
        registry.Add<Diary>("Diary");
        registry.AddAction("Note", &Diary::Note);
        Build(R"(
            object screen
              Canvas
              Group
              Diary
              object Ok
                Rect topRight
                Button onClick=Note(a),Note(b)
              object Level
                Rect bottomRight size=440,80
                Slider max=4 whole=true fill=Fill handle=Knob onChange=Note(slid)
                object Fill
                  Rect fill inset=20,0
                object Knob
                  Rect size=40 inset=20,0
              object List
                Rect bottomLeft size=300,400
                ClipRect
                ScrollView Items bar=Thumb onChange=Note(moved) onDragEnd=Note(ended)
                object Items
                  Rect fillTop fit=height
                  Column
                  each i from=0 to=19
                    object Item$i
                      Rect fillWidth
                      Button onClick=Note($i)
                object Track
                  Rect fillRight size=10
                  object Thumb
                    Rect fill
        )");
        Step();
        TakeNotes();
    }

    std::string TakeNotes() { return std::exchange(At("screen").Require<Diary>().notes, {}); }
    Box2 BoundsOf(std::string_view name) const { return At(name).Require<Rect>().ScreenBounds(); }
    ScrollView& List() const { return At("List").Require<ScrollView>(); }
    // Zero at the top, growing towards the last item, negative while the list is pulled beyond its
    // top.
    float Scrolled() const { return List().Content().Offset().y; }
};

TEST_F(ControlTest, AButtonCallsItsBindingsAndThenItsListeners) {
    auto& button = At("Ok").Require<Button>();
    button.onClicked.Join(&button, [&] { At("screen").Require<Diary>().Note("c"); });
    finger.Tap(At("Ok"));
    EXPECT_EQ(TakeNotes(), "a b c ");

    Finger second(1);
    // The second finger taps while the first still holds the button, yet both together make one
    // click.
    finger.Press(At("Ok"));
    second.Tap(At("Ok"));
    finger.Lift();
    EXPECT_EQ(TakeNotes(), "a b c ");

    // Lifting away from the button cancels the click.
    finger.Drag(At("Ok"), {900, 500});
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ControlTest, LockedControlsDoNothing) {
    auto& button = At("Ok").Require<Button>();
    finger.Press(At("Ok"));
    // Locked between press and lift, so the click already begun must be dropped.
    button.SetInteractable(false);
    finger.Lift();
    EXPECT_LT(button.CurrentLook().tint.a, 1);

    button.SetInteractable(true);
    // This group sits on the root, so its lock has to reach the button, the slider and the list.
    At("screen").Require<Group>().SetInteractable(false);
    finger.Tap(At("Ok"));
    finger.Tap(At("Level"));
    finger.Drag({100, 100}, {100, 300});
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(ControlTest, AButtonSwitchedOffWhileHeldWorksWhenItReturns) {
    Finger other(1);
    // This finger lifts while the button is inactive. A button that went on counting it as held
    // could refuse the later tap of the other finger.
    other.Press(At("Ok"));
    At("Ok").SetActive(false);
    other.Lift();
    At("Ok").SetActive(true);
    finger.Tap(At("Ok"));
    EXPECT_EQ(TakeNotes(), "a b ");
}

TEST_F(ControlTest, ASliderSnapsAndTellsOnlyOfThePlayersChanges) {
    auto& slider = At("Level").Require<Slider>();
    EXPECT_EQ(BoundsOf("Fill").Size().x, 0);
    // The track runs from x 860 to 1260, 100 units for each whole value. 980 gives 1.2, which
    // snaps to 1 and puts the knob at 960.
    finger.Press({980, 40});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(At("Knob").Position().x, 960);
    // 995 gives 1.35, still 1, so nothing is noted. 1279 lies past the track and is held at 4,
    // although the finger has left the slider's height. That makes two notes in all.
    finger.MoveBy({15, 0});
    finger.MoveTo({1279, 500});
    finger.Lift();
    EXPECT_EQ(slider.Value(), 4);
    EXPECT_EQ(TakeNotes(), "slid slid ");

    // Values set by code are not noted. Three quarters of the 400 units end the fill at 1160, and
    // NaN becomes 0.
    slider.SetValue(3);
    EXPECT_EQ(BoundsOf("Fill"), (Box2{{860, 0}, {1160, 80}}));
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(ControlTest, AListFollowsTheFingerAndGlidesOnlyAfterAFlick) {
    EXPECT_EQ(List().Position().y, 1);
    finger.Press(At("Item3"));
    finger.MoveBy({50, 200}, 4);
    // Resting for half a second lets the speed of the drag fade, so lifting starts no glide. The
    // sideways 50 are ignored, and no 3 is noted because the press on Item3 has turned into a
    // drag.
    Run(0.5F);
    TakeNotes();
    finger.Lift();
    Run(0.5F);
    EXPECT_EQ(List().Content().Offset(), Vec2(0, 200));
    EXPECT_EQ(TakeNotes(), "ended moved ");

    // With 200 scrolled away, y 350 lies 50 + 200 = 250 below the top of the content, which is in
    // Item2.
    finger.Tap({100, 350});
    EXPECT_EQ(TakeNotes(), "2 ");

    finger.Drag({100, 100}, {100, 300});
    Run(4);
    // The two drags alone account for 400; the rest is glide.
    EXPECT_GT(Scrolled(), 700);
    EXPECT_EQ(List().Velocity(), Vec2{});
}

TEST_F(ControlTest, TheEndsGiveWayAndSettleExactly) {
    finger.Press({100, 390});
    // Pulled 300 beyond the top, the list follows by less than half.
    finger.MoveBy({0, -300}, 5);
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-30), testing::Gt(-150)));
    finger.Lift();
    // After six frames the list is still on its way back; catching it there must not make it jump.
    Step(6);
    finger.Press({100, 200});
    const float caught = Scrolled();
    finger.MoveBy({0, -11});
    EXPECT_NEAR(Scrolled(), caught, 8);
    finger.Lift();
    Run(2);
    EXPECT_EQ(List().Position().y, 1);

    finger.Drag({100, 10}, {100, 700}, 3);
    Run(3);
    EXPECT_EQ(List().Position().y, 0);
    // The list shows 400 of 2000 units, so the thumb takes a fifth of the 400 high track.
    EXPECT_EQ(BoundsOf("Thumb"), (Box2{{290, 0}, {300, 80}}));
}

TEST_F(ControlTest, SettingThePositionSeesContentThatChangedInTheSameFrame) {
    Object& added = At("Item0").Clone(&At("Items"));
    // No frame has passed since the clone was added. Its centre at 50 shows that the new end, one
    // item of 100 further down, was already known.
    List().SetVerticalPosition(0);
    EXPECT_EQ(added.Position().y, 50);

    // Two items of 100 remain, less than the view's 400, so the content returns to the top and the
    // bar's track is hidden.
    for (int i = 2; i < At("Items").ChildCount(); ++i)
        At("Items").Child(i).SetActive(false);
    Run(2);
    EXPECT_EQ(BoundsOf("Item0").max.y, 400);
    EXPECT_FALSE(At("Track").IsActive());
}

TEST_F(ControlTest, TheWheelScrollsAListInsteadOfPinching) {
    input.TurnWheel({100, 100}, -2);
    Step(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    Run(3);
    EXPECT_NEAR(Scrolled(), 220, 10);
}

} // namespace
} // namespace vetora
