/*
 * Turns UTF-8 text into one styled character per code point. The rich parser looks for a tag at
 * each '<' it reaches: an accepted tag changes the open styles and yields no character, while a
 * refused one lets the '<' through as text and the scan goes on right behind it. The open styles
 * last for one call, so a tag left open runs to the end of that text.
 */
#include "engine/ui/text/RichText.h"

#include "engine/base/Utf8.h"

#include <array>

namespace vetora {

namespace {

// Counted from behind the '<' and including the '>', so the inside of a tag has at most 23
// characters.
constexpr std::size_t longestTag = 24;

std::optional<Color> ParseColor(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> names{{
        {"black", "#000"},
        {"white", "#fff"},
        {"grey", "#808080"},
        {"red", "#f00"},
        {"green", "#008000"},
        {"blue", "#00f"},
        {"yellow", "#ff0"},
        {"orange", "#ffa500"},
        {"purple", "#800080"},
    }};
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    for (const auto& [name, hex] : names)
        if (name == value)
            return Color::FromHex(hex);
    return Color::FromHex(value);
}

// Bold and italic are counted, so they nest: after b, b and /b the count is 1 and the text is
// still bold. Each kind closes on its own, whatever was opened in between.
class OpenTags {
public:
    /// `tag` is what stands between the angle brackets. False if that means nothing here.
    bool Apply(std::string_view tag) {
        constexpr std::string_view colorTag = "color=";
        if (tag == "b")
            ++bold;
        else if (tag == "i")
            ++italic;
        else if (tag == "/b" && bold > 0)
            --bold;
        else if (tag == "/i" && italic > 0)
            --italic;
        else if (tag == "/color" && !colors.empty())
            colors.pop_back();
        else if (const auto color = tag.starts_with(colorTag) ? ParseColor(tag.substr(colorTag.size())) : std::nullopt)
            colors.push_back(*color);
        else
            return false;
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {code, bold > 0, italic > 0, colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<StyledCharacter> characters;
    OpenTags tags;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::u32string_view ahead = std::u32string_view(codes).substr(i + 1, longestTag);
        const std::size_t length = codes[i] == '<' ? ahead.find('>') : std::u32string_view::npos;
        // The jump covers the inside and the '>', the loop's own step the '<': for a b tag at 0,
        // length is 1, i becomes 2 and reading goes on at 3.
        if (length != std::u32string_view::npos && tags.Apply(EncodeUtf8(ahead.substr(0, length))))
            i += length + 1;
        else
            characters.push_back(tags.Style(codes[i]));
    }
    return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : DecodeUtf8(text))
        characters.push_back({code});
    return characters;
}

} // namespace vetora
