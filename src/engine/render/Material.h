#pragma once

#include "engine/base/Fields.h"
#include "engine/render/Texture.h"

namespace vetora {

/// How a surface looks, on top of the colours that were modelled. A plain value: content names shared ones
/// (`Asset<Material>`), and each `Surface` holds copies of its own.
struct Material {
    static constexpr std::string_view assetKind = "material";
    static std::shared_ptr<Material> Load(Resources& resources, const std::string& name);

    /// Multiplies the modelled colours and the texture. With alpha below 1 the surface is transparent.
    Color color;
    /// Repeats. It is read at the surface's coordinates times `textureScale` plus `textureOffset`.
    Asset<Texture> texture;
    Vec2 textureOffset{};
    Vec2 textureScale{1};
    /// The name of one of the model's overlays, such as a skin symptom, to paint on top.
    std::string overlay;
    /// The strength of the highlight, from 0 to 1.
    float gloss = 0;
    bool unlit = false;
    /// Blends by the texture's alpha too.
    bool transparent = false;
    /// Adds its light to what is behind it.
    bool additive = false;
    bool twoSided = false;

    bool IsBlended() const { return transparent || additive || color.a < 1; }
    bool operator==(const Material&) const = default;

    VETORA_RECORD(Material, color, texture, textureOffset, textureScale, overlay, gloss, unlit, transparent, additive,
                  twoSided)
};

} // namespace vetora
