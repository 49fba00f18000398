/*
 * Displays an item or a bare icon with a count, and passes a purchase press up to the bar that
 * contains it.
 */
#include "ui/itembar/Slot.h"

#include "core/items/Item.h"
#include "engine/scene/Object.h"
#include "platform/toolkit/Helper.h"
#include "ui/itembar/IInventoryFrame.h"

#include <string>

namespace vetora {

void Slot::Init(Item* shown) {
    shownItem = shown;
    // The former picture and count stay visible; only the item link is cleared.
    if (!shown)
        return;
    SetDrag(false);
    Tools::Helper::TrySetSprite(image, shown->icon);
    Tools::Helper::TrySetText(txtCounter, shown->consumable ? std::to_string(shown->count) : std::string());
}

void Slot::Init(const Asset<Sprite>& icon, int count, bool /*consumable*/) {
    // Without an item the bar treats this slot as neither usable nor purchasable.
    shownItem = nullptr;
    SetDrag(false);
    Tools::Helper::TrySetSprite(image, icon);
    Tools::Helper::TrySetText(txtCounter, std::to_string(count));
}

void Slot::SetDrag(bool drag) {
    if (canvasGroup)
        canvasGroup->SetAlpha(drag ? 0.5F : 1.0F);
}

void Slot::OnPurchaseButton() {
    // The nearest frame above takes the call, and the search stops there.
    for (Object* at = &GetObject(); at; at = at->Parent())
        if (auto* frame = at->Get<IInventoryFrame>()) {
            frame->OnPurchaseButton(*this);
            return;
        }
}

} // namespace vetora
