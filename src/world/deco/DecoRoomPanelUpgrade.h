#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "store/catalogue/CurrencyType.h"
#include "store/ui/IngameStoreButton.h"
#include "world/rooms/Room.h"
#include "world/rooms/RoomType.h"

#include <string>
#include <vector>

namespace vetora {

class DecoRoomDetails;

/// The room's level and the price button for its next level step; at level 0 that step buys the room.
class DecoRoomPanelUpgrade final : public Component {
public:
    /// Shows the level of one kind of room, one object per level.
    struct RoomStatusIndicator {
        RoomType type = RoomType::undef;
        std::vector<Ref<Object>> levelObjects;
        std::string label;
        std::string locaIdMaxLevel = "STORE_UPGRADE_ROOM_04";

        RoomType roomType() const { return type; }
        void Show(bool show, int level) const;

        VETORA_RECORD(RoomStatusIndicator, type, levelObjects, label, locaIdMaxLevel)
    };

    std::vector<RoomStatusIndicator> indicators;
    Ref<Text> txtDescription;
    Ref<StoreUI::IngameStoreButton> btnPurchase;

    VETORA_FIELDS(Component, indicators, txtDescription, btnPurchase)

public:
    Ref<Room> room;
    DecoRoomDetails* parent = nullptr;

    void SetRoom(Room* newRoom, DecoRoomDetails* newParent);
    void OnUpgrade(const std::string& id, Store::CurrencyType currency);
};

} // namespace vetora
