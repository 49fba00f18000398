#include "engine/ui/text/Font.h"

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Typeface.h"

namespace vetora {

std::shared_ptr<Font> Font::Load(Resources& resources, const std::string& name) {
    return std::make_shared<Font>(resources.ReadBytes(name, assetKind));
}

Font::Font(std::string fileBytes)
    : face(std::make_unique<Typeface>(std::move(fileBytes))), atlas(std::make_unique<GlyphAtlas>(*face)) {}

Font::~Font() = default;

} // namespace vetora
