/*
 * Builds a row of slots from items and turns pointer events into calls on the listener. A pointer
 * event is traced from the object it hit to a slot index, and IsUsable decides whether that slot
 * may be dragged or tapped. The drag state lives in dragSlot, an index into slots that is -1 while
 * idle; SetDragSlot is its one writer, so the faded slot, the floating icon and the index change
 * together. Whatever rebuilds the slots must therefore end the drag too, as Clear does.
 */
#include "ui/itembar/IInventoryFrame.h"

#include "core/items/Item.h"
#include "engine/input/PointerSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "platform/input/SceneInput.h"
#include "platform/toolkit/Instantiater.h"
#include "ui/itembar/IInventoryListener.h"
#include "ui/itembar/Slot.h"
#include "ui/screens/UIManager.h"

namespace vetora {

void IInventoryFrame::Init() {
    for (const Ref<Object>& original : {slotTemplate, emptySlotTemplate})
        if (original)
            original->SetActive(false);
    // Hiding the bar this way also drops the listener and leaves the scene input.
    SetActive(false, nullptr);
    SetDragSlot(-1, {});
}

void IInventoryFrame::SetActive(bool active, IInventoryListener* newListener) {
    JoinSceneInput(active);
    GetObject().SetActive(active);
    listener = newListener;
}

// The joined flag makes repeated calls harmless: activating an active bar does not join the
// handlers a second time, which would run OnSceneTouched twice per touch.
void IInventoryFrame::JoinSceneInput(bool join) {
    if (join == joined)
        return;
    joined = join;
    if (join) {
        SceneInput::onTap.Join(this, [this](const PointerEvent& pointer, Object*) { OnSceneTouched(pointer); });
        SceneInput::onPointerDown.Join(this,
                                       [this](const PointerEvent& pointer, IClickable*) { OnSceneTouched(pointer); });
        SceneInput::onDragBegin.Join(this,
                                     [this](const PointerEvent& pointer, IClickable*) { OnSceneTouched(pointer); });
    } else {
        // The handlers are lambdas with no name to leave by, so everything this bar joined is
        // removed at once.
        SceneInput::onTap.LeaveAll(this);
        SceneInput::onPointerDown.LeaveAll(this);
        SceneInput::onDragBegin.LeaveAll(this);
    }
}

void IInventoryFrame::OnSceneTouched(const PointerEvent& pointer) {
    SetDragSlot(-1, pointer.position);
}

void IInventoryFrame::AddItem(Item& item) {
    // Only consumables can run out: a consumable with count 0 gets the empty look, while a lasting
    // item with count 0 keeps the normal one.
    const bool runOut = item.consumable && item.count <= 0;
    const Ref<Object>& original = runOut ? emptySlotTemplate : slotTemplate;
    if (!original)
        return;
    // Without a slotParent the copies hang directly under the bar. They must sit somewhere below
    // it, since Slot finds its bar by walking up the parents.
    Slot* slot = Instantiater::Instantiate<Slot>(*original, slotParent ? slotParent.Get() : &GetObject(), true, "");
    if (!slot)
        return;
    slot->Init(&item);
    slots.emplace_back(slot);
}

void IInventoryFrame::Clear() {
    for (const Ref<Slot>& slot : slots)
        if (slot)
            slot->GetObject().Destroy();
    slots.clear();
    // The list is already empty here, so the range check in SetDragSlot skips the old slot and
    // just resets the index and hides the icon.
    SetDragSlot(-1, {});
}

// Also serves as the callback of the store popup, whatever the answer was. A consumable bought
// from 0 to 3 moves from the empty template to the normal one, because AddItem chooses the
// template afresh.
ClosePopupRetval IInventoryFrame::UpdateSlots(PopupRetval /*answer*/) {
    // The items are gathered before Clear, which destroys the slots that point to them. Order is
    // kept; slots without an item drop out.
    std::vector<Item*> shown;
    for (const Ref<Slot>& slot : slots)
        if (slot && slot->item())
            shown.push_back(slot->item());
    Clear();
    for (Item* item : shown)
        AddItem(*item);
    return ClosePopupRetval::std_;
}

bool IInventoryFrame::IsActive() const {
    return GetObject().IsActive();
}

std::vector<const Item*> IInventoryFrame::Items() const {
    std::vector<const Item*> shown;
    for (const Ref<Slot>& slot : slots)
        if (slot && slot->item())
            shown.push_back(slot->item());
    return shown;
}

void IInventoryFrame::OnPurchaseButton(Slot& slot) {
    if (!slot.item() || !UIManager::instance)
        return;
    // The callback captures the bar and not the slot, because the rebuild destroys that slot.
    UIManager::instance->ShowPopup(PopupType::storeSmall, slot.item()->storeID,
                                   [this](PopupRetval answer) { return UpdateSlots(answer); });
}

// Climbs from the hit object through its parents, so a hit on a slot's icon or counter still finds
// the slot. A null hit gives -1.
int IInventoryFrame::IndexOf(const Object* hit) const {
    for (const Object* at = hit; at; at = at->Parent())
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] && &slots[i]->GetObject() == at)
                return static_cast<int>(i);
    return -1;
}

// Starts, moves or ends a drag. With an unchanged index only the floating icon is updated, so the
// listener hears OnItemDrag once per drag start. An index of 0 or more must come from a slot that
// passed IsUsable, as it is dereferenced without a check.
void IInventoryFrame::SetDragSlot(int index, Vec2 position) {
    if (index != dragSlot) {
        // The old index may point past the end after Clear, hence the range check before the slot
        // is restored.
        if (dragSlot >= 0 && dragSlot < GetSlotCount() && slots[dragSlot])
            slots[dragSlot]->SetDrag(false);
        if (index >= 0) {
            Slot& slot = *slots[index];
            slot.SetDrag(true);
            if (listener && slot.item())
                listener->OnItemDrag(*slot.item(), Vec3(position, 0));
            if (slot.item())
                UIManager::SetDragItemData(slot.item()->icon);
        }
        dragSlot = index;
    }
    UIManager::ShowDragItem(index >= 0, Vec3(position, 0));
}

// Checks the lower bound only: the index has to come from IndexOf, which returns -1 or a valid
// position.
bool IInventoryFrame::IsUsable(int index) const {
    return index >= 0 && slots[index] && slots[index]->item() && slots[index]->type() != Slot::SlotType::empty;
}

// Interface hits come first and the colliders under the same point are appended after them, so a
// drop target in the interface wins over one in the scene behind it.
DropTargetType IInventoryFrame::DropTargetAt(Vec2 point) {
    std::vector<Object*> hits = PointerSystem::HitsAt(point);
    // The scene's own catcher lies behind everything and stands for the scene, whose colliders come next.
    std::erase_if(hits,
                  [](const Object* hit) { return SceneInput::instance && hit == &SceneInput::InstanceGameObject(); });
    if (const Camera* camera = Camera::Main())
        for (const RayHit& hit : Physics::CastRayThrough(camera->ScreenToRay(point), SceneInput::maxRaycastDist))
            hits.push_back(hit.GetObject());
    for (const Object* hit : hits)
        if (const auto* target = hit->Get<DropTarget>())
            return target->type;
    return hits.empty() ? DropTargetType::none : DropTargetType::undef;
}

// A tap that belongs to a drag is ignored, so letting go of a dragged item does not also count as
// a click.
void IInventoryFrame::OnTap(const PointerEvent& pointer) {
    if (pointer.dragging)
        return;
    const int index = IndexOf(pointer.hit.Get());
    if (IsUsable(index))
        OnItemClick(*slots[index], pointer.position);
}

void IInventoryFrame::OnDestroyed() {
    // Leaves the scene events, whose handlers hold a pointer to this bar.
    JoinSceneInput(false);
}

} // namespace vetora

namespace vetora {

void InventoryFrameStd::OnItemDragBegin(const PointerEvent& data) {
    // The slot that the finger came down on: a quick finger may already have left it.
    const int index = IndexOf(data.pressed ? data.pressed.Get() : data.hit.Get());
    if (IsUsable(index))
        SetDragSlot(index, data.position);
}

void InventoryFrameStd::OnItemDrag(const PointerEvent& data) {
    if (!dragActive())
        return;
    // The icon follows the finger directly; SetDragSlot is not needed while the slot stays the
    // same.
    UIManager::ShowDragItem(true, Vec3(data.position, 0));
    if (listener)
        listener->OnItemMove(*slots[dragSlot]->item(), Vec3(data.position, 0));
}

void InventoryFrameStd::OnItemDragEnd(const PointerEvent& data) {
    if (!dragActive())
        return;
    // Refers to the item itself, not to the slot, so it does not depend on the slot outliving the
    // listener's call.
    const Item& item = *slots[dragSlot]->item();
    const DropTargetType target = DropTargetAt(data.position);
    if (listener)
        listener->OnItemDrop(item, Vec3(data.position, 0), target);
    // The drag ends after the drop is reported, so dragActive() is still true when OnItemDrop
    // begins.
    SetDragSlot(-1, data.position);
}

void InventoryFrameStd::OnItemClick(Slot& slot, Vec2 position) {
    if (listener && slot.item())
        listener->OnItemClick(*slot.item(), Vec3(position, 0));
    SetDragSlot(-1, position);
}

// Each drag event just clears the drag state, so in this bar no slot fades and the listener hears
// clicks alone.
void InventoryFrameAlt::OnItemDragBegin(const PointerEvent& data) {
    SetDragSlot(-1, data.position);
}

void InventoryFrameAlt::OnItemDrag(const PointerEvent& data) {
    SetDragSlot(-1, data.position);
}

void InventoryFrameAlt::OnItemDragEnd(const PointerEvent& data) {
    SetDragSlot(-1, data.position);
}

void InventoryFrameAlt::OnItemClick(Slot& slot, Vec2 position) {
    if (listener && slot.item())
        listener->OnItemClick(*slot.item(), Vec3(position, 0));
    SetDragSlot(-1, position);
}

} // namespace vetora
