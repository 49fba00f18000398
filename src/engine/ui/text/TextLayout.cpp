/*
 * Breaks a text into lines and, where a smallest size is given, shrinks the font until the result
 * fits. The characters are parsed once; each try then lays them all out anew, because every
 * position scales with the font size. A try cuts the text at its newlines into paragraphs and
 * takes lines off the front of each until it is used up. Split words and the extent gathered on
 * the way decide whether a smaller try follows.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Typeface.h"

#include <algorithm>
#include <limits>
#include <span>

namespace vetora {

namespace {

using Characters = std::span<const StyledCharacter>;

constexpr float lineHeightPerSize = 1.2F;
/// Puts capitals and digits in the middle of their line.
constexpr float baselinePerSize = 0.94F;
constexpr float shrinkStep = 0.95F;
/// A text that is given exactly the room it asked for must fit, whatever rounding has done to the number.
constexpr float tolerance = 0.05F;

// Control characters such as tabs count as spaces too; a no-break space does not, so it holds its
// words together.
bool IsSpace(char32_t code) {
    return code <= ' ';
}

/// Removes one line's worth from the front of a paragraph.
TextLayout::Line TakeLine(Characters& rest, Typeface& face, float size, float maxWidth, bool& splitsWord) {
    TextLayout::Line line;
    std::size_t taken = 0;
    struct {
        std::size_t taken = 0;
        std::size_t letters = 0;
        float width = 0;
    } lastBreak;

    for (float pen = 0; taken < rest.size(); ++taken) {
        const StyledCharacter& character = rest[taken];
        if (IsSpace(character.code)) {
            pen += face.Advance(' ') * size;
        } else {
            // Bold letters grow on both sides, so the swell is added once before the letter and
            // once after it.
            const float swell = character.bold ? TextLayout::boldSwell * size : 0;
            const bool follows = taken > 0 && !IsSpace(rest[taken - 1].code);
            const float x = pen + swell + (follows ? face.Kerning(rest[taken - 1].code, character.code) * size : 0);
            pen = x + face.Advance(character.code) * size + swell;
            // The first letter is taken even if it is too wide. Without that, a narrow room would
            // yield empty lines forever.
            if (pen > maxWidth + tolerance && !line.letters.empty())
                break;
            line.letters.push_back({character, x});
            line.width = pen;
        }
        // A hyphen at the start of a word, as in -5, is no place to break.
        const bool joinsWords = character.code == '-' && taken > 0 && !IsSpace(rest[taken - 1].code);
        if (IsSpace(character.code) || joinsWords)
            lastBreak = {taken + 1, line.letters.size(), line.width};
    }

    // Falls back to the last break, dropping letters placed after it. Leading spaces alone record
    // no letters and so are no break; then the word is cut where the room ended.
    if (taken < rest.size() && lastBreak.letters > 0) {
        taken = lastBreak.taken;
        line.letters.resize(lastBreak.letters);
        line.width = lastBreak.width;
    } else if (taken < rest.size()) {
        splitsWord = true;
    }
    rest = rest.subspan(taken);
    return line;
}

TextLayout BreakIntoLines(Characters text, Typeface& face, float size, const TextLayout::Options& options) {
    const float maxWidth = options.wrap ? options.room.x : std::numeric_limits<float>::infinity();
    TextLayout layout;
    layout.fontSize = size;
    // An empty paragraph still makes a line, so "a" with a newline behind it gives two lines,
    // while an empty text gives none.
    for (bool more = !text.empty(); more;) {
        Characters paragraph(text.begin(), std::ranges::find(text, U'\n', &StyledCharacter::code));
        more = paragraph.size() < text.size();
        text = text.subspan(paragraph.size() + (more ? 1 : 0));
        do {
            // Spacing moves only the later lines: at size 10 and spacing 2 the second line's top
            // is 24, its baseline 33.4 and the extent's height 36.
            const float top = static_cast<float>(layout.lines.size()) * lineHeightPerSize * size * options.lineSpacing;
            auto& line = layout.lines.emplace_back(TakeLine(paragraph, face, size, maxWidth, layout.splitsWord));
            line.baseline = top + baselinePerSize * size;
            layout.extent = {std::max(layout.extent.x, line.width), top + lineHeightPerSize * size};
        } while (!paragraph.empty());
    }
    return layout;
}

} // namespace

TextLayout TextLayout::Make(std::string_view text, Typeface& face, const Options& options) {
    const auto characters = options.rich ? ParseRichText(text) : ParsePlainText(text);
    // Each try is 5% smaller, but never below the minimum: from 40 with a minimum of 37 the sizes
    // are 40, 38 and 37, and the loop ends there even if the text still does not fit. A minimum of
    // 0 turns shrinking off.
    TextLayout layout = BreakIntoLines(characters, face, options.size, options);
    while (options.minSize > 0 && layout.fontSize > options.minSize &&
           (layout.splitsWord || !layout.FitsIn(options.room)))
        layout = BreakIntoLines(characters, face, std::max(layout.fontSize * shrinkStep, options.minSize), options);
    return layout;
}

bool TextLayout::FitsIn(Vec2 room) const {
    return extent.x <= room.x + tolerance && extent.y <= room.y + tolerance;
}

} // namespace vetora
