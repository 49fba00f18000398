/*
 * Keeps a picture for drawing, and can drop its pixels as long as a file name or encoded bytes
 * remain to decode them from again. The sides are stored apart from the picture, so they stay
 * known while it is empty. An update makes the pixels the only source and widens the range of
 * stale rows.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace vetora {

std::shared_ptr<Texture> Texture::Load(Resources& resources, const std::string& name) {
    auto texture = std::make_shared<Texture>(Picture::Decode(resources.ReadBytes(name, assetKind)));
    texture->source = name;
    return texture;
}

Texture::Texture(Picture picture, Filter filter)
    : picture(std::move(picture)), filter(filter), width(this->picture.Width()), height(this->picture.Height()) {
    // `this->` matters: the parameter of the same name has been moved from by now.
    if (this->picture.IsEmpty())
        throw std::invalid_argument("a texture needs at least one pixel");
}

std::shared_ptr<Texture> Texture::FromEncoded(std::string bytes, int longest) {
    auto texture = std::make_shared<Texture>(Picture::Decode(bytes, longest));
    texture->encoded = std::move(bytes);
    texture->encodedLongest = longest;
    texture->ReleasePixels();
    return texture;
}

const Picture& Texture::Pixels() const {
    RestorePixels();
    return picture;
}

void Texture::ReleasePixels() const {
    if (!source.empty() || !encoded.empty())
        picture = Picture();
}

void Texture::RestorePixels() const {
    if (!picture.IsEmpty())
        return;
    picture = encoded.empty() ? Picture::Decode(Resources::Get().ReadBytes(source, assetKind))
                              : Picture::Decode(encoded, encodedLongest);
}

void Texture::Update(const Picture& part, int x, int y) {
    // Must come before the two clears, which take away what the pixels are decoded from.
    RestorePixels();
    // From now on the file no longer holds what it shows.
    source.clear();
    encoded.clear();
    picture.Paste(part, x, y);
    const int first = Clamp(y, 0, Height());
    const int end = Clamp(y + part.Height(), 0, Height());
    // Equal ends mean that no row is stale. Otherwise one range spans both updates: rows 2 to 5
    // and then 8 to 10 give 2 to 10, with those between included.
    const bool wasFresh = firstStaleRow == endStaleRow;
    firstStaleRow = wasFresh ? first : std::min(firstStaleRow, first);
    endStaleRow = wasFresh ? end : std::max(endStaleRow, end);
}

} // namespace vetora
