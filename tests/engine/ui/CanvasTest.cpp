/*
 * Checks what canvases draw and which object a point on the screen hits. Block adds one rectangle
 * of four corners, so order, colour and clip can be read from the vertices and batches of the draw
 * list. The button test joins both sides: it presses with a finger, lets time run and compares the
 * drawn picture with the area that is hit.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Graphic.h"
#include "support/UiTest.h"

namespace vetora {
namespace {

class Block final : public Graphic {
    void Draw(DrawList& list, const Placement& placement) override {
        list.SetTransform(placement.matrix);
        list.AddRect(placement.bounds, placement.color);
    }
};

class CanvasTest : public UiTest {
protected:
    CanvasTest() { registry.Add<Block>("Block"); }

    static std::string NameAt(float x, float y) {
        const Object* hit = PointerSystem::HitAt({x, y});
        return hit ? hit->Name() : "";
    }

    DrawList list;
};

TEST_F(CanvasTest, DrawsInOrderWithInheritedAlphaAndNestedClips) {
    Build(R"(
        object screens
          object Front
            Canvas order=1
            Block #00f
          object Back
            Canvas
            Group alpha=.5
            object Hidden
              Group alpha=0
              Block
            object Outer
              Rect bottomLeft size=200
              ClipRect
              object Inner
                Rect bottomLeft at=150,50
                ClipRect
                object Red
                  Group alpha=.5
                  Block #f00
          object Sign
            Canvas world
            Block
    )");
    Canvas::DrawScreen(list);
    // Two rectangles remain: Red first, then Front, which is listed earlier but has the higher
    // order. Hidden has alpha 0 and adds nothing.
    ASSERT_EQ(list.Vertices().size(), 8U);
    ASSERT_EQ(list.Batches().size(), 2U);
    EXPECT_EQ(list.Vertices()[0].color.r, 255);
    // The alphas of Back and Red multiply: .5 * .5 * 255 is about 64.
    EXPECT_NEAR(list.Vertices()[0].color.a, 64, 1);
    // Outer ends at 200 and Inner spans 150,50 to 250,150, so the clip is their overlap.
    EXPECT_EQ(list.Batches()[0].clip, (Box2{{150, 50}, {200, 150}}));
    EXPECT_EQ(list.Vertices()[4].color.b, 255);
    EXPECT_FALSE(list.Batches()[1].clip);
    EXPECT_THAT(Roster<DrawSource>::All(), testing::ElementsAre(At("Sign").Get<Canvas>()));
}

TEST_F(CanvasTest, HitsFollowShapeOrderAndClipping) {
    Build(R"(
        object screens
          object Front
            Canvas order=1
            object Picture
              Block
            object Ghost
              Group alpha=0
              HitArea
            object Shrunk scale=0
              HitArea
            object Turned turn=0,0,90
              Rect size=400,20
              Block hit=true
            object Window
              Rect bottomLeft
              ClipRect
              object Grown
                Rect right size=20
                HitArea grow=15
          object Back
            Canvas
            HitArea
    )");
    // The quarter turn makes the 400 by 20 shape upright. It reaches 200 up from the centre at
    // 640,360 but only 10 sideways, so of two points 180 away just the upper one hits.
    EXPECT_EQ(NameAt(640, 540), "Turned");
    EXPECT_EQ(NameAt(820, 360), "Back");
    // Grown starts at x 80 and its margin of 15 reaches 65 to 115, but the window clips at 100: 70
    // hits and 105 does not.
    EXPECT_EQ(NameAt(70, 50), "Grown");
    EXPECT_EQ(NameAt(105, 50), "Back");
}

TEST_F(CanvasTest, AButtonSquashesOnlyItsPictureAndSpringsBack) {
    Build(R"(
        object screen
          Canvas
          object Ok
            Rect bottomLeft
            Button
            object Face
              Block
    )");
    const auto drawnTop = [&] {
        // Only this drawing may count, or an earlier, higher top edge would win the maximum.
        list.Clear();
        Canvas::DrawScreen(list);
        return std::ranges::max(list.Vertices(), {}, [](const auto& corner) { return corner.position.y; }).position.y;
    };
    finger.Press({50, 50});
    Run(0.3F);
    EXPECT_NEAR(drawnTop(), 95, 0.1);
    // The drawn top has sunk to 95, yet 99 still hits: the area to press does not shrink with the
    // picture.
    EXPECT_EQ(NameAt(50, 99), "Ok");
    finger.Lift();
    Run(0.12F);
    // The picture overshoots its full size before it settles at exactly 100.
    EXPECT_GT(drawnTop(), 100.5);
    Run(1);
    EXPECT_EQ(drawnTop(), 100);
}

} // namespace
} // namespace vetora
