/*
 * Checks text from its bytes to its quads: decoding, tags, line breaking, shrinking, kerning,
 * placement on pixels and the textures that hold the glyphs. Most expectations derive from widths
 * measured in the test itself, so they do not depend on the exact metrics of the font. Make builds
 * a fresh label, and LinesOf turns a finished layout back into strings.
 */
#include "engine/ui/Text.h"

#include "engine/base/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "support/UiTest.h"

namespace vetora {
namespace {

using testing::ElementsAre;

class TextTest : public UiTest {
protected:
    TextTest() : UiTest(true) {}

    Text& Make(const std::string& fields) { return Build("object label\n  Text " + fields).Require<Text>(); }

    // Spaces at which a line could break are not among the letters, so "mmm mmm" on one line reads
    // "mmmmmm".
    static std::vector<std::string> LinesOf(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const auto& line : layout.lines) {
            std::u32string codes;
            for (const auto& letter : line.letters)
                codes += letter.character.code;
            lines.push_back(EncodeUtf8(codes));
        }
        return lines;
    }
};

TEST(Utf8, KeepsValidTextAndReplacesEveryStrayByte) {
    EXPECT_EQ(DecodeUtf8("aß€🐾"), U"aß€🐾");
    EXPECT_EQ(EncodeUtf8(U"aß€🐾"), "aß€🐾");
    // A lone continuation byte, a cut sequence, an overlong form, a surrogate, a code above
    // U+10FFFF and a byte that UTF-8 never uses. Each byte becomes one replacement character, and
    // the z behind it must survive.
    for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(DecodeUtf8(bad + "z"), std::u32string(bad.size(), replacementCharacter) + U"z");
}

TEST_F(TextTest, TagsNestAndStrayOnesStayVisible) {
    const auto styled = ParseRichText("<b>a<color=\"#f00\"><i>b</i><color=blue>c</color>d</color></b>e");
    ASSERT_EQ(styled.size(), 5U);
    EXPECT_TRUE(styled[0].bold && styled[1].italic && !styled[2].italic && !styled[4].bold);
    EXPECT_EQ(styled[2].color, Color::FromHex("#00f"));
    // Closing the inner colour brings back the outer one, not the default.
    EXPECT_EQ(styled[3].color, Color::FromHex("#f00"));
    EXPECT_FALSE(styled[4].color);
    // Only the valid <b> disappears, though it is never closed.
    EXPECT_EQ(Make("\"1 < 2 <u></b><color=x><b>!\"").PlainText(), "1 < 2 <u></b><color=x>!");
}

TEST_F(TextTest, WrapsAtSpacesAndHyphensAndFollowsChanges) {
    Text& text = Make("\"mmm mmm\"");
    // The room is exactly as wide as the first text: six letters and a space.
    const Vec2 room(text.PreferredSize(1000).x, 500);
    EXPECT_THAT(LinesOf(text.LayoutIn(room)), ElementsAre("mmmmmm"));
    text.SetText("mmmm mmm-mmmm\n\nmmmmmmmm");
    // The hyphen stays on its line, the empty line is kept, and a word too long for any line is
    // split after the six letters that fit.
    EXPECT_THAT(LinesOf(text.LayoutIn(room)), ElementsAre("mmmm", "mmm-", "mmmm", "", "mmmmmm", "mm"));
    // With no width at all each line still takes one letter: 12 and 8, plus the empty line.
    EXPECT_EQ(text.LayoutIn({0, 0}).lines.size(), 21U);
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordButNotBelowItsLimit) {
    Text& text = Make("Röntgengerät size=40 minSize=20");
    const Vec2 room(text.PreferredSize(1000).x * 0.75F, 500);
    EXPECT_EQ(text.LayoutIn(room).lines.size(), 1U);
    // Three quarters of the width call for three quarters of size 40, so 30 or slightly less.
    EXPECT_NEAR(text.LayoutIn(room).fontSize, 29, 1);
    EXPECT_EQ(text.LayoutIn({10, 10}).fontSize, 20);
}

TEST_F(TextTest, KernsPairs) {
    const auto width = [&](const char* letters) { return Make(letters).PreferredSize(1000).x; };
    EXPECT_LT(width("To"), width("T") + width("o") - 1);
}

TEST_F(TextTest, LettersLandOnTheDisplaysOwnPixels) {
    screen.Resize(1920, 1080);
    DrawList list;
    // The display has 1.5 pixels per unit, and the odd position lies between pixels on purpose.
    Make("H").Draw(list, {ComposeMatrix({10.3F, 20.9F, 0}, noRotation, Vec3(1)), {{0, 0}, {101, 55}}, {}});
    ASSERT_EQ(list.Vertices().size(), 4U);
    const Vec2 low = Vec2(list.Vertices()[0].position) * 1.5F;
    const Vec2 high = Vec2(list.Vertices()[2].position) * 1.5F;
    const Vec2 texels = glm::abs(list.Vertices()[2].uv - list.Vertices()[0].uv) * list.Batches()[0].texture->Size();
    EXPECT_LT(glm::distance(low, glm::round(low)), 0.01F);
    // The quad covers as many pixels as it has texels, so the glyph is drawn without being
    // resampled.
    EXPECT_LT(glm::distance(high - low, texels), 0.01F);
    EXPECT_NEAR((low.y + high.y) / 2, (20.9F + 27.5F) * 1.5F, 1.5F);
}

TEST_F(TextTest, EverNewSizesDoNotPileUpTextures) {
    const Asset<Font> font{std::string(Font::standardName)};
    // A weak pointer, so that the test itself does not keep the first texture alive. Its expiry
    // shows that the atlas has let go of it.
    const std::weak_ptr<Texture> first = font->Atlas().Find('W', 20, 0).texture;
    for (int size = 200; size <= GlyphAtlas::largestPixelSize; ++size)
        ASSERT_TRUE(font->Atlas().Find('W', size, 0).texture);
    EXPECT_TRUE(first.expired());
    EXPECT_THROW(Font("not a font"), std::runtime_error);
}

} // namespace
} // namespace vetora
