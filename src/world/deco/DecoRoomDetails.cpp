#include "world/deco/DecoRoomDetails.h"

#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "store/IngameStore.h"
#include "world/deco/DecoManager.h"
#include "world/deco/DecoRoomPanelMap.h"
#include "world/deco/DecoRoomPanelStyle.h"
#include "world/deco/DecoRoomPanelUpgrade.h"
#include "world/rooms/Room.h"

namespace vetora {

void DecoRoomDetails::SetRoom(Room* newRoom) {
    if (room.Get() != newRoom) {
        ShowCamera(room.Get(), false);
        room = newRoom;
        if (DecoManager::instance)
            DecoManager::instance->SetDecoRoom(newRoom);
        ShowCamera(newRoom, true);
    }
    if (panelStyle)
        panelStyle->SetRoom(newRoom, this);
    if (panelUpgrade)
        panelUpgrade->SetRoom(newRoom, this);
    if (panelMap)
        panelMap->SetRoom(newRoom, this);
}

// The decoration camera is also where the view goes to present a piece, so it draws into the picture only while
// this block shows its room.
void DecoRoomDetails::ShowCamera(Room* shown, bool show) {
    if (!shown)
        return;
    Camera* camera = shown->ActivateDecoCam(show);
    if (!camera)
        return;
    if (!show) {
        camera->SetTarget(nullptr);
        return;
    }
    if (!renderImage)
        return;
    // Before the first layout the picture has no size yet; it then gets one of the usual shape.
    Vec2 size = Rect::BoundsOf(renderImage->GetObject()).Size();
    if (size.x < 1 || size.y < 1)
        size = {640, 400};
    camera->SetTarget(
        std::make_shared<Texture>(Picture(RoundToInt(size.x), RoundToInt(size.y)), Texture::Filter::plain));
    renderImage->SetTexture(camera->Target());
}

void DecoRoomDetails::OnEnabled() {
    Store::IngameStore::OnPurchase.Join(this, &DecoRoomDetails::OnPurchase);
}

void DecoRoomDetails::OnDisabled() {
    SetRoom(nullptr);
    Store::IngameStore::OnPurchase.Leave(this, &DecoRoomDetails::OnPurchase);
}

void DecoRoomDetails::OnDestroyed() {
    Store::IngameStore::OnPurchase.Leave(this, &DecoRoomDetails::OnPurchase);
}

void DecoRoomDetails::OnPurchase(const Store::PurchaseData& /*data*/) {
    if (IsEnabled())
        SetRoom(room.Get());
    else
        Store::IngameStore::OnPurchase.Leave(this, &DecoRoomDetails::OnPurchase);
}

} // namespace vetora
