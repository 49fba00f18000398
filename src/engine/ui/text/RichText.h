#pragma once

#include "engine/base/Color.h"

#include <vector>

namespace vetora {

struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    bool italic = false;
    /// None for the text's own.
    std::optional<Color> color;
};

/// Applies and removes the tags. One that is unknown, or closes nothing, stays as plain characters.
std::vector<StyledCharacter> ParseRichText(std::string_view text);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

} // namespace vetora
