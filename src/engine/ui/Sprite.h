#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Insets.h"

namespace vetora {

class Texture;

/// A picture with a size in screen units. Any baked PNG can be named as one; see docs/formats/pictures.md.
class Sprite {
public:
    static constexpr std::string_view assetKind = "png";
    /// The kind of the resource, beside the PNG, that holds its `Shape`.
    static constexpr std::string_view shapeKind = "shape";
    /// Of a picture that has no `Shape`.
    static constexpr float pixelsPerUnit = 2;

    struct Shape {
        /// What the picture counts as in a layout.
        Vec2 size{};
        /// The rims that keep their thickness when it is stretched, measured inwards from `size`.
        Insets border;
        /// How far the picture reaches beyond its rectangle, as a shadow does.
        Insets overhang;
    };

    static std::shared_ptr<Sprite> Load(Resources& resources, const std::string& name);
    /// For photos, downloads and what a camera sees.
    static Asset<Sprite> FromTexture(std::shared_ptr<Texture> texture);

    Sprite(Asset<Texture> texture, const Shape& shape) : texture(std::move(texture)), shape(shape) {}

    const Asset<Texture>& GetTexture() const { return texture; }
    const Shape& GetShape() const { return shape; }
    Vec2 Size() const { return shape.size; }

private:
    Asset<Texture> texture;
    Shape shape;
};

} // namespace vetora
