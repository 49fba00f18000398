#include "engine/render/Texture.h"

#include <algorithm>

namespace vetora {

std::shared_ptr<Texture> Texture::Load(Resources& resources, const std::string& name) {
    return std::make_shared<Texture>(Picture::Decode(resources.ReadBytes(name, assetKind)));
}

Texture::Texture(Picture picture, Filter filter) : picture(std::move(picture)), filter(filter) {
    if (this->picture.IsEmpty())
        throw std::invalid_argument("a texture needs at least one pixel");
}

void Texture::Update(const Picture& part, int x, int y) {
    picture.Paste(part, x, y);
    const int first = Clamp(y, 0, Height());
    const int end = Clamp(y + part.Height(), 0, Height());
    const bool wasFresh = firstStaleRow == endStaleRow;
    firstStaleRow = wasFresh ? first : std::min(firstStaleRow, first);
    endStaleRow = wasFresh ? end : std::max(endStaleRow, end);
}

} // namespace vetora
