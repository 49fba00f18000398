/*
 * Keeps a won item's data apart from the widgets that show it, so the payout can read it even
 * without them; without an image the anchor is the object's own position.
 */
#include "progression/wheel/WheelRewardEntry.h"

#include "engine/scene/Object.h"

namespace vetora {

void WheelRewardEntry::Set(const std::string& newId, const Asset<Sprite>& newIcon, int newCount) {
    itemId = newId;
    itemIcon = newIcon;
    itemCount = newCount;
    if (imgIcon)
        imgIcon->SetSprite(newIcon);
    if (txtCount)
        txtCount->SetText(prefixCount + std::to_string(newCount));
}

Vec2 WheelRewardEntry::GetAnchor() const {
    const Object& anchor = imgIcon ? imgIcon->GetObject() : GetObject();
    return Vec2(anchor.Position());
}

} // namespace vetora
