/*
 * Draws single images into a DrawList and checks the shapes that come out, without rendering them.
 * Drawn builds the image and draws it unscaled with its corner at the origin, so vertex positions
 * are plain units. Cuts reduces them to the distinct coordinates along one axis, which show where
 * the picture is divided.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "support/UiTest.h"

#include <set>

namespace vetora {
namespace {

using testing::ElementsAre;

class ImageTest : public UiTest {
protected:
    ImageTest() : UiTest(true) {}

    DrawList Drawn(const std::string& fields, Vec2 size) {
        DrawList list;
        Build("object picture\n  Image " + fields).Require<Image>().Draw(list, {Mat4(1), {{}, size}, {}});
        return list;
    }

    // The set sorts and drops duplicates, so a bordered image yields four values per axis: outer
    // edge, inner edge, inner edge, outer edge.
    static std::set<int> Cuts(const DrawList& list, int axis) {
        std::set<int> cuts;
        for (const auto& vertex : list.Vertices())
            cuts.insert(RoundToInt(vertex.position[axis]));
        return cuts;
    }
};

TEST_F(ImageTest, BordersKeepTheirThicknessUntilTheyHaveNoRoom) {
    EXPECT_THAT(Cuts(Drawn("ui/surfaces/card", {300, 100}), 0), ElementsAre(-6, 32, 268, 306));
    EXPECT_THAT(Cuts(Drawn("ui/surfaces/card", {300, 100}), 1), ElementsAre(-10, 32, 68, 104));
    // The borders reach 32 inwards from either side and need 64, but the height is 32. They are
    // halved on both axes, so 32 becomes 16 and the overhang of 6 becomes 3.
    EXPECT_THAT(Cuts(Drawn("ui/surfaces/card", {300, 32}), 0), ElementsAre(-3, 16, 284, 303));
}

TEST_F(ImageTest, FillsAndAspectCutTheRightPart) {
    EXPECT_THAT(Cuts(Drawn("ui/icons/star keepAspect=true", {300, 100}), 0), ElementsAre(100, 200));
    const DrawList top = Drawn("ui/icons/star fill=down fillAmount=.25", {100, 100});
    EXPECT_THAT(Cuts(top, 1), ElementsAre(75, 100));
    // The texture is cut along with the shape; otherwise the whole star would be squeezed into the
    // strip.
    EXPECT_FLOAT_EQ(top.Vertices()[0].uv.y, 0.25F);
    const DrawList quarter = Drawn("fill=counterclockwise fillAmount=.25", {100, 100});
    EXPECT_THAT(Cuts(quarter, 0), ElementsAre(0, 50));
    EXPECT_THAT(Cuts(quarter, 1), ElementsAre(50, 100));
}

TEST_F(ImageTest, BakedPicturesAreRecolouredAndHaveNoDarkFringe) {
    const Picture& pill = Asset<Texture>("ui/surfaces/pill")->Pixels();
    EXPECT_EQ(pill.Width(), 96);
    // Filtering blends neighbouring pixels, so even a fully transparent one must be white to keep
    // the edge from darkening.
    EXPECT_EQ(pill.At(0, 0), (Pixel{255, 255, 255, 0}));
    const Pixel coral = Asset<Texture>("ui/coral/bar")->Pixels().At(48, 40);
    EXPECT_GT(coral.r, coral.g + 80);
}

} // namespace
} // namespace vetora
