#include "world/deco/DecoRoomPanelUpgrade.h"

#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"
#include "store/IngameStore.h"
#include "world/deco/DecoManager.h"
#include "world/rooms/Room.h"

#include <fmt/format.h>

#include <algorithm>

namespace vetora {

void DecoRoomPanelUpgrade::RoomStatusIndicator::Show(bool show, int level) const {
    const int last = static_cast<int>(levelObjects.size()) - 1;
    const int shown = std::clamp(level, 0, std::max(last, 0));
    for (std::size_t index = 0; index < levelObjects.size(); ++index)
        if (levelObjects[index])
            levelObjects[index]->SetActive(show && static_cast<int>(index) == shown);
}

void DecoRoomPanelUpgrade::SetRoom(Room* newRoom, DecoRoomDetails* newParent) {
    room = newRoom;
    parent = newParent;
    if (!newRoom)
        return;
    const int level = newRoom->level();
    const std::string id =
        DecoManager::instance ? DecoManager::instance->GetUpgradeID(newRoom->decoType, level) : std::string();
    if (btnPurchase) {
        btnPurchase->GetObject().SetActive(!id.empty());
        if (const Store::IapItem* item = id.empty() ? nullptr : Store::IngameStore::GetItem(id))
            btnPurchase->SetData(
                id, item->firstCurrencyType(), item->firstCurrencyString(), item->firstCurrencyValue(), false, false,
                [this](const std::string& bought, Store::CurrencyType currency) { OnUpgrade(bought, currency); });
    }
    const DecoInfo* info = DecoManager::instance ? DecoManager::instance->GetInfo(newRoom->decoType) : nullptr;
    const bool atTop = id.empty() || (info && level >= info->maxLevel());
    Tools::Helper::TrySetText(txtDescription,
                              LocaManager::GetString(atTop ? std::string("STORE_UPGRADE_ROOM_04")
                                                           : fmt::format("STORE_UPGRADE_ROOM_0{}", level + 1)));
    for (const RoomStatusIndicator& indicator : indicators) {
        const bool mine = indicator.type == newRoom->roomType;
        indicator.Show(mine, mine ? level : 0);
    }
}

void DecoRoomPanelUpgrade::OnUpgrade(const std::string& id, Store::CurrencyType currency) {
    // The purchase event may put another room or none on this panel (the details refresh on it): the bought room is
    // held, and looked at again in case the purchase took it away.
    const Ref<Room> bought = room;
    if (!bought || !Store::IngameStore::OnBuy(id, currency, false) || !bought)
        return;
    // The catalogue has raised the level on the purchase event already; this only settles the furniture.
    bought->SetDecoVariation(bought->variation(), bought->level(), true);
}

} // namespace vetora
