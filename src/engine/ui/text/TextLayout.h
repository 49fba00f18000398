#pragma once

#include "engine/base/Math.h"
#include "engine/ui/text/RichText.h"

namespace vetora {

class Typeface;

/// A text broken into lines. All is in screen units and the same at every resolution.
struct TextLayout {
    /// How much thicker the strokes of bold letters are on each side, as a share of the font size.
    static constexpr float boldSwell = 0.02F;

    struct Options {
        Vec2 room{};
        float size = 0;
        /// The smallest size to try when the text does not fit.
        float minSize = 0;
        float lineSpacing = 1;
        bool wrap = true;
        bool rich = true;

        bool operator==(const Options&) const = default;
    };
    struct Letter {
        StyledCharacter character;
        /// From the start of the line to the pen.
        float x = 0;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
        /// Below the top of the whole text.
        float baseline = 0;
    };

    /// Lines break at spaces and after hyphens. A word is split only if it is too long even at the smallest size.
    static TextLayout Make(std::string_view text, Typeface& face, const Options& options);

    bool FitsIn(Vec2 room) const;

    std::vector<Line> lines;
    Vec2 extent{};
    float fontSize = 0;
    bool splitsWord = false;
};

} // namespace vetora
