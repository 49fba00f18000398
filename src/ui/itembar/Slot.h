#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vetora {

struct Item;
class Sprite;
template <class T>
class Asset;

/// One place in the item bar: an item's icon and, for what is used up, how many are left.
class Slot final : public Component {
public:
    /// The look that a slot template stands for.
    VETORA_NESTED_ENUM(SlotType, undef, empty, available, locked, unavailable, purchasable, selected);

    SlotType slotType = SlotType::undef;
    Ref<Image> image;
    Ref<Object> slotCounter;
    Ref<Text> txtCounter;
    Ref<Group> canvasGroup;

    VETORA_FIELDS(Component, slotType, image, slotCounter, txtCounter, canvasGroup)

public:
    SlotType type() const { return slotType; }
    /// The shown item, or none.
    Item* item() const { return shownItem; }

    /// Shows the item; with none only forgets the last one.
    void Init(Item* shown);
    /// A picture and a count without an item, as the decoration mode shows its stock.
    void Init(const Asset<Sprite>& icon, int count, bool consumable);
    /// Half see-through while it is being dragged.
    void SetDrag(bool drag);
    /// Bound to the purchase button: the bar that holds the slot offers its item in the store.
    void OnPurchaseButton();

private:
    Item* shownItem = nullptr;
};

} // namespace vetora
