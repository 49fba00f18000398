#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace vetora {

/// The visual of one segment of the wheel of fortune.
class WheelOfFortuneEntry final : public Component {
public:
    Ref<Image> icon;

    VETORA_FIELDS(Component, icon)

public:
    /// Turns the segment about the view axis, in degrees, and shows its icon.
    void Init(float rotation, const Asset<Sprite>& sprite);
};

} // namespace vetora
