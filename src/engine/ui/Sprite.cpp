/*
 * Pairs a texture with a shape, which is read from the resource of the same name if there is one
 * and otherwise derived from the texture's size: 100 pixels make 50 units.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Bytes.h"
#include "engine/render/Texture.h"

namespace vetora {

std::shared_ptr<Sprite> Sprite::Load(Resources& resources, const std::string& name) {
    const Asset<Texture> texture(name);
    if (!resources.Exists(name, shapeKind))
        return std::make_shared<Sprite>(texture, Shape{texture->Size() / pixelsPerUnit});
    const Shape shape =
        resources.Parse(name, shapeKind, [](std::string_view bytes) { return ByteReader(bytes).Read<Shape>(); });
    return std::make_shared<Sprite>(texture, shape);
}

Asset<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture)
        return {};
    // The size must be read before the texture is moved from.
    const Shape shape{texture->Size() / pixelsPerUnit};
    return std::make_shared<Sprite>(std::move(texture), shape);
}

} // namespace vetora
