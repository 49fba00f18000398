#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "world/deco/DecoRoomPanelMap.h"
#include "world/deco/DecoRoomPanelStyle.h"
#include "world/deco/DecoRoomPanelUpgrade.h"
#include "world/rooms/Room.h"

namespace vetora {

namespace Store {
class PurchaseData;
}

/// One room in detail: its live picture, its style, its level and its place on the map. While it shows a room, that
/// room's decoration camera draws into the picture and the catalogue upgrades that room.
class DecoRoomDetails final : public Component {
public:
    Ref<DecoRoomPanelStyle> panelStyle;
    Ref<DecoRoomPanelUpgrade> panelUpgrade;
    Ref<DecoRoomPanelMap> panelMap;
    Ref<Image> renderImage;

    VETORA_FIELDS(Component, panelStyle, panelUpgrade, panelMap, renderImage)

public:
    Ref<Room> room;

    /// Also refreshes the panels when the room is the one shown.
    void SetRoom(Room* newRoom);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPurchase(const Store::PurchaseData& data);
    void ShowCamera(Room* shown, bool show);
};

} // namespace vetora
