#pragma once

#include "engine/content/Asset.h"

namespace vetora {

class GlyphAtlas;
class Typeface;

/// A typeface and the pictures of its letters that have been needed so far.
class Font {
public:
    static constexpr std::string_view assetKind = "ttf";
    static constexpr std::string_view standardName = "fonts/bold";
    static std::shared_ptr<Font> Load(Resources& resources, const std::string& name);

    /// Throws if the bytes are no font.
    explicit Font(std::string fileBytes);
    ~Font();

    Typeface& Face() { return *face; }
    GlyphAtlas& Atlas() { return *atlas; }

private:
    std::unique_ptr<Typeface> face;
    std::unique_ptr<GlyphAtlas> atlas;
};

} // namespace vetora
