#pragma once

#include "engine/base/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "platform/input/DropTarget.h"
#include "ui/popups/PopupType.h"

#include <vector>

namespace vetora {

struct Item;
class IClickable;
class IInventoryListener;
class Slot;

/// A strip of item slots that the inventory fills for a minigame, and that tells the minigame what the player does
/// with them. A slot of something used up that has run out shows the empty look, from which it can be bought.
class IInventoryFrame : public Component, public PressHandler, public DragHandler {
public:
    /// Copied for each item.
    Ref<Object> slotTemplate;
    /// Copied for an item that is used up and has none left.
    Ref<Object> emptySlotTemplate;
    /// The layout that holds the slots.
    Ref<Object> slotParent;

    VETORA_FIELDS(Component, slotTemplate, emptySlotTemplate, slotParent)

public:
    /// Hides the templates and the bar, and ends any drag.
    void Init();
    /// Also joins the scene's input while active, so that touching the scene ends a drag.
    void SetActive(bool active, IInventoryListener* newListener);
    void AddItem(Item& item);
    void Clear();
    /// Builds the slots anew from their items, so that counts and looks follow the stock.
    ClosePopupRetval UpdateSlots(PopupRetval answer = PopupRetval::undef);
    int GetSlotCount() const { return static_cast<int>(slots.size()); }
    bool dragActive() const { return dragSlot != -1; }

    /// Whether the bar's object is shown.
    bool IsActive() const;
    IInventoryListener* Listener() const { return listener; }
    /// In display order.
    std::vector<const Item*> Items() const;
    const std::vector<Ref<Slot>>& Slots() const { return slots; }

    /// Bound to the slots' pointer events.
    virtual void OnItemDragBegin(const PointerEvent& data) = 0;
    virtual void OnItemDrag(const PointerEvent& data) = 0;
    virtual void OnItemDragEnd(const PointerEvent& data) = 0;
    virtual void OnItemClick(Slot& slot, Vec2 position) = 0;
    /// Offers the slot's item in the small store window, and builds the bar anew when it closes.
    void OnPurchaseButton(Slot& slot);

    /// The slots' fingers, which reach the bar because no slot takes them itself.
    void OnTap(const PointerEvent& pointer) override;
    void OnDragBegin(const PointerEvent& pointer) override { OnItemDragBegin(pointer); }
    void OnDrag(const PointerEvent& pointer) override { OnItemDrag(pointer); }
    void OnDragEnd(const PointerEvent& pointer) override { OnItemDragEnd(pointer); }

protected:
    /// -1 ends the drag.
    void SetDragSlot(int index, Vec2 position);
    /// The slot at or above a hit, -1 for none.
    int IndexOf(const Object* hit) const;
    /// A slot whose stock has run out is bought, not used.
    bool IsUsable(int index) const;
    /// The type of the first drop target under a point of the screen: `undef` above other things, `none` above
    /// nothing at all.
    static DropTargetType DropTargetAt(Vec2 point);

    IInventoryListener* listener = nullptr;
    std::vector<Ref<Slot>> slots;
    int dragSlot = -1;

private:
    void OnDestroyed() override;
    void OnSceneTouched(const PointerEvent& pointer);
    void JoinSceneInput(bool join);

    bool joined = false;
};

/// The bar whose items are dragged onto the scene; a drop reports the drop target under the finger.
class InventoryFrameStd final : public IInventoryFrame {
public:
    void OnItemDragBegin(const PointerEvent& data) override;
    void OnItemDrag(const PointerEvent& data) override;
    void OnItemDragEnd(const PointerEvent& data) override;
    void OnItemClick(Slot& slot, Vec2 position) override;
};

/// The bar whose items are only tapped.
class InventoryFrameAlt final : public IInventoryFrame {
public:
    void OnItemDragBegin(const PointerEvent& data) override;
    void OnItemDrag(const PointerEvent& data) override;
    void OnItemDragEnd(const PointerEvent& data) override;
    void OnItemClick(Slot& slot, Vec2 position) override;
};

} // namespace vetora
