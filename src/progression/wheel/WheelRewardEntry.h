#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <string>

namespace vetora {

/// One won item of the wheel of fortune: its icon and its count.
class WheelRewardEntry final : public Component {
public:
    std::string prefixCount = "x";
    Ref<Text> txtCount;
    Ref<Image> imgIcon;

    VETORA_FIELDS(Component, prefixCount, txtCount, imgIcon)

public:
    void Set(const std::string& newId, const Asset<Sprite>& newIcon, int newCount);
    /// Where its icon is on the screen, which is where its flight begins.
    Vec2 GetAnchor() const;

    const std::string& id() const { return itemId; }
    int count() const { return itemCount; }
    const Asset<Sprite>& icon() const { return itemIcon; }

private:
    std::string itemId;
    int itemCount = 0;
    Asset<Sprite> itemIcon;
};

} // namespace vetora
