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
    static constexpr float usualSize = 28;
    static std::shared_ptr<Font> Load(Resources& resources, const std::string& name);

    /// Throws if the bytes are no font.
    explicit Font(std::string fileBytes);
    ~Font();

    Typeface& Face() { return *face; }
    GlyphAtlas& Atlas() { return *atlas; }

    /// Renders these characters at the usual size of text now, so that no frame has to.
    void Prerender(std::string_view characters);

private:
    std::unique_ptr<Typeface> face;
    std::unique_ptr<GlyphAtlas> atlas;
};

} // namespace vetora
