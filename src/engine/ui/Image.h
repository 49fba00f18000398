#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace vetora {

/// Shows a sprite in its object's rectangle, nine-sliced if the sprite has borders. Without one it is a plain colour.
class Image final : public Graphic {
public:
    /// The way in which the picture appears as the fill amount grows. The round ones start at twelve o'clock.
    VETORA_NESTED_ENUM(Fill, right, left, up, down, clockwise, counterclockwise);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> newSprite) { sprite = std::move(newSprite); }
    /// None if there is no sprite.
    std::shared_ptr<Texture> GetTexture() const;
    void SetTexture(std::shared_ptr<Texture> texture) { sprite = Sprite::FromTexture(std::move(texture)); }

    /// The part of the picture that is shown, from 0,0 at its bottom left to 1,1.
    Box2 UvRect() const { return {{uv.x, uv.y}, {uv.z, uv.w}}; }
    void SetUvRect(const Box2& part) { uv = {part.min, part.max}; }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    void SetFill(Fill newFill) { fill = newFill; }
    void SetKeepAspect(bool keep) { keepAspect = keep; }

    void Draw(DrawList& list, const Placement& placement) override;
    Vec2 PreferredSize(float maxWidth) override;

private:
    Asset<Sprite> sprite;
    bool keepAspect = false;
    Fill fill = Fill::right;
    float fillAmount = 1;
    /// Scales borders and overhang, for a smaller or larger rounding from the same picture.
    float borderScale = 1;
    Vec4 uv{0, 0, 1, 1};

    VETORA_FIELDS(Graphic, sprite, keepAspect, fill, fillAmount, borderScale, uv)
};

} // namespace vetora
