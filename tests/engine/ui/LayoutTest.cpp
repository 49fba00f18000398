/*
 * Builds small screens from text and compares where the layout puts each rectangle, first for
 * anchors alone, then for rows, columns and grids. Where turns the screen bounds into a short
 * text, so a failure shows position and size together. The screen starts at 1280 by 720 with y
 * growing upwards, and some tests resize it to see what follows. Changes to the tree or the screen
 * show after the next Step, or at once through LayOutNow.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Rect.h"
#include "support/UiTest.h"

#include <fmt/core.h>

namespace vetora {
namespace {

/// Wraps like a text that is 300 units long in lines of 20.
class Prose final : public Graphic {
    void Draw(DrawList&, const Placement&) override {}
    // The height depends on the width offered: 100 units give three lines and a height of 60,
    // while 300 or more give one line.
    Vec2 PreferredSize(float maxWidth) override { return {std::min(maxWidth, 300.F), 20 * std::ceil(300 / maxWidth)}; }
};

class LayoutTest : public UiTest {
protected:
    LayoutTest() { registry.Add<Prose>("Prose"); }

    // The counter gives each screen its own name, since one test builds many of them.
    Object& BuildRect(std::string_view fields) {
        return Build(fmt::format("object screen{}\n  Canvas\n  object A\n    Rect {}", ++screens, fields)).Child(0);
    }
    static std::string Where(const Object& object) {
        const Box2 box = object.Require<Rect>().ScreenBounds();
        // The position is the lower left corner; the g format leaves out trailing zeros.
        return fmt::format("{:g},{:g} {:g}x{:g}", box.min.x, box.min.y, box.Size().x, box.Size().y);
    }
    std::string Where(std::string_view name) const { return Where(At(name)); }

    int screens = 0;
};

TEST_F(LayoutTest, AnchorsPlaceAndStretch) {
    // Four inset values run left, top, right, bottom: 1,2,3,4 leaves 1280 - 1 - 3 = 1276 by 720 -
    // 2 - 4 = 714. An anchor of four values is a lower left and an upper right point, so .5,0,1,.5
    // covers the lower right quarter, here moved by 5.
    const std::pair<const char*, const char*> cases[] = {
        {"size=200,80", "540,320 200x80"},
        {"topLeft at=20,-20 size=200,80", "20,620 200x80"},
        {"bottomRight pivot=.5 size=40", "1260,-20 40x40"},
        {"right inset=30 size=40", "1210,340 40x40"},
        {"fill inset=1,2,3,4", "1,4 1276x714"},
        {"fillTop size=0,100 inset=10,0", "10,620 1260x100"},
        {"anchor=.25,.5 size=40", "300,340 40x40"},
        {"anchor=.5,0,1,.5 at=5,0", "645,0 640x360"},
    };
    for (const auto& [fields, expected] : cases)
        EXPECT_EQ(Where(BuildRect(fields)), expected) << fields;
    // An unknown name, an anchor whose left side is right of its right side, and a wrong number of
    // values.
    for (const char* faulty : {"middle", "anchor=1,0,0,1", "inset=1,2,3"})
        EXPECT_THROW(BuildRect(faulty), ContentError) << faulty;
}

TEST_F(LayoutTest, MovingTheObjectChangesTheOffsetAndKeepsTheAnchor) {
    Object& object = BuildRect("topRight");
    Rect& rect = object.Require<Rect>();
    object.SetPosition({1000, 700, 0});
    // Measured from the corner at 1280,720.
    EXPECT_EQ(rect.Offset(), Vec2(-280, -20));

    // The copy is made while the original is inactive and must still take over the offset. At a
    // width of 960 both then stand at 960 - 280 = 680.
    object.SetActive(false);
    Object& copy = object.Clone(object.Parent());
    object.SetActive(true);
    copy.SetActive(true);
    Step();
    screen.Resize(960, 720);
    Step();
    EXPECT_EQ(object.Position(), Vec3(680, 700, 0));
    EXPECT_EQ(copy.Position(), object.Position());

    // The later call wins: 960 - 60 = 900, with nothing left of the position set before.
    object.SetPosition({1, 2, 0});
    rect.SetOffset({-60, 0});
    EXPECT_EQ(object.Position(), Vec3(900, 720, 0));
}

TEST_F(LayoutTest, HiddenGroupsWaitExceptForAResizeOrADemand) {
    Build(R"(
        object screen
          Canvas
          object Hud
            Rect fill
            Group alpha=0
            object Coins
              Rect topRight
    )");
    screen.Resize(960, 720);
    Step();
    EXPECT_EQ(At("Coins").Position().x, 960);

    // This frame must skip the hidden group, so Coins may not reach 960 - 60 = 900 until LayOutNow
    // asks for it.
    At("Hud").Require<Rect>().SetInset({.right = 60});
    Step();
    EXPECT_NE(At("Coins").Position().x, 900);
    LayOutNow(At("Hud"));
    EXPECT_EQ(At("Coins").Position().x, 900);
}

TEST_F(LayoutTest, ARowFitsItsChildrenAndReflows) {
    Build(R"(
        object screen
          Canvas
          object Bar
            Rect bottomLeft fit=both
            Row gap=10 padding=5
            object Badge
              Rect topRight size=8 free=true
            object A
              Rect size=100,60
            object B
              Rect top size=40,20 pivot=0,0 at=7,7
    )");
    // Width 5 + 100 + 10 + 40 + 5 = 160, height 60 + 2 * 5 = 70. The free Badge is not counted and
    // keeps to the corner of the result. B stands at the top of the row, where its own pivot and
    // offset have no effect.
    EXPECT_EQ(Where("Bar"), "0,0 160x70");
    EXPECT_EQ(Where("B"), "115,45 40x20");
    EXPECT_EQ(Where("Badge"), "152,62 8x8");

    // The clone goes to the end of the row, so B moves to the front once A is gone.
    Object& copy = At("A").Clone(&At("Bar"));
    At("A").Destroy();
    Step();
    EXPECT_EQ(Where("B"), "5,45 40x20");
    EXPECT_EQ(Where(copy), "55,5 100x60");

    copy.SetActive(false);
    Step();
    EXPECT_EQ(Where("Bar"), "0,0 50x30");
}

TEST_F(LayoutTest, NestedLayoutsWrapTextToTheWidthThatIsLeftInOnePass) {
    Build(R"(
        object screen
          Canvas
          object List
            Rect topLeft size=150,0 fit=height
            Column gap=4
            object Line
              Rect fillWidth fit=height
              Row gap=10
              object Icon
                Rect size=40
              object Words
                Rect fillWidth fit=height
                Prose
            object Note
              Rect left fit=both maxSize=120,1000
              Prose
    )");
    // Heights can only follow once widths are known. Icon and gap leave Words 150 - 40 - 10 = 100,
    // so three lines of 20. Note stops at its largest width of 120 and also needs three. The list
    // is 60 + 4 + 60 = 124 high.
    EXPECT_EQ(Where("List"), "0,596 150x124");
    EXPECT_EQ(Where("Icon"), "0,670 40x40");
    EXPECT_EQ(Where("Words"), "50,660 100x60");
    EXPECT_EQ(Where("Note"), "0,596 120x60");
}

TEST_F(LayoutTest, GridsWrapAtTheirWidthOrGrowSideways) {
    Build(R"(
        define cells prefix
          each i from=1 to=5
            object $prefix$i
              Rect fill
        object screen
          Canvas
          object Tall
            Rect fillTop fit=height
            Grid cell=300,100 gap=20 align=topLeft
            cells T
          object Wide
            Rect bottomLeft fit=both
            Grid cell=50 rows=2
            cells W
    )");
    // Four cells and three gaps take 1260 of 1280, so the fifth starts a second row.
    EXPECT_EQ(Where("T5"), "0,500 300x100");
    EXPECT_EQ(Where("Wide"), "0,0 150x100");
    // With a fixed number of rows the cells run down each column first, so W4 is the lower one of
    // the second column.
    EXPECT_EQ(Where("W4"), "50,0 50x50");

    screen.Resize(960, 720);
    Step();
    // Now three cells fit, 940 of 960, and T5 becomes the second in its row.
    EXPECT_EQ(Where("T5"), "320,500 300x100");
}

} // namespace
} // namespace vetora
