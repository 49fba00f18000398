/*
 * Lets the player try styles on the room itself and buy one. SetRoom builds the entries, a click
 * on an entry puts its style on the room as a preview, and OnSetStyle makes it lasting after a
 * successful purchase. orgVariation holds the style to return to, and a preview is a room
 * variation that differs from it. Panels also register in a shared list, through which
 * SavedVariation finds the style to save for a room under preview.
 */
#include "world/deco/DecoRoomPanelStyle.h"

#include "core/audio/SoundPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/quests/QuestSystem.h"
#include "store/IngameStore.h"
#include "world/deco/DecoManager.h"
#include "world/rooms/Room.h"

#include <algorithm>

namespace vetora {

namespace {

const DecoInfo* InfoOf(const Room* room) {
    return room && DecoManager::instance ? DecoManager::instance->GetInfo(room->decoType) : nullptr;
}

std::vector<const DecoVariationInfo*> StylesOf(const Room* room) {
    const DecoInfo* info = InfoOf(room);
    return info ? info->GetDecoForLevel(room->level()) : std::vector<const DecoVariationInfo*>{};
}

std::string TextOf(const std::string& id) {
    return id.empty() ? std::string() : LocaManager::GetString(id);
}

} // namespace

void DecoRoomPanelStyle::SetRoom(Room* newRoom, DecoRoomDetails* newParent) {
    // SetRoom runs again on a refresh, so the panel joins the list only if it is not there yet.
    if (std::ranges::find(panels, this) == panels.end())
        panels.push_back(this);
    Tools::Helper::TrySetActive(entryTemplate, false);
    if (room) {
        // Takes back a preview that was not bought.
        const int back = orgVariation < 0 && room->level() >= 1 ? 0 : orgVariation;
        // A negative orgVariation turns into 0 once the room has a level: -1 at level 1 goes back
        // to 0, while at level 0 it stays -1.
        room->SetDecoVariation(back, room->level(), false);
    }
    // Has to follow the step above: on a refresh of the same room, reading earlier would take a
    // running preview for the owned style.
    if (newRoom)
        orgVariation = newRoom->variation();
    room = newRoom;
    parent = newParent;
    for (const Ref<Object>& entry : entries)
        if (entry)
            entry->Destroy();
    entries.clear();
    if (!newRoom)
        return;
    const std::vector<const DecoVariationInfo*> styles = StylesOf(newRoom);
    const int level = newRoom->level();
    // A level with a single style offers no choice, so the description shows instead, but only if
    // showDescriptionIfUnpurchased is set.
    if ((level > 0 && styles.size() > 1) || !showDescriptionIfUnpurchased) {
        Tools::Helper::TrySetText(txtHeader, LocaManager::GetString("ROOM_DECO"));
        if (txtDescription)
            txtDescription->GetObject().SetActive(false);
        for (std::size_t index = 0; index < styles.size() && entryTemplate; ++index) {
            Object& entry =
                Instantiater::Instantiate(*entryTemplate, entryTemplate->Parent(), true, std::to_string(index));
            if (auto* icon = entry.Find("Icon") ? entry.Find("Icon")->Get<Image>() : nullptr)
                icon->SetSprite(styles[index]->icon);
            if (auto* button = entry.Get<Button>())
                button->onClicked.Join(this, [this, object = &entry] { SetVariation(object); });
            // Kept in the order of the styles, since SetVariation turns an entry's position back
            // into a style index.
            entries.emplace_back(&entry);
        }
        SelectCurrent();
        Tools::Helper::TrySetText(txtStyle, StyleName());
    } else {
        Tools::Helper::TrySetText(txtHeader, TextOf(newRoom->locaID));
        Tools::Helper::TrySetText(txtDescription, TextOf(newRoom->descriptionLocaID));
        if (txtDescription)
            txtDescription->GetObject().SetActive(true);
        Tools::Helper::TrySetText(txtStyle, level <= 0 ? std::string() : LocaManager::GetString("BOX_FURNITURE_00"));
    }
    if (btnPurchase)
        btnPurchase->GetObject().SetActive(false);
}

void DecoRoomPanelStyle::SetVariation(Object* entry) {
    if (!room)
        return;
    const auto found = std::ranges::find_if(entries, [&](const Ref<Object>& each) { return each.Get() == entry; });
    if (!entry || found == entries.end())
        return;
    const std::vector<const DecoVariationInfo*> styles = StylesOf(room.Get());
    const auto index = static_cast<std::size_t>(found - entries.begin());
    // The styles were fetched anew and may by now be fewer than the entries.
    if (index >= styles.size())
        return;
    const DecoVariationInfo& style = *styles[index];
    room->SetDecoVariation(style.variationID, room->level(), false);
    SoundPlayer::Play(SoundType::setDeco);
    if (btnPurchase) {
        // Going back to the owned style hides the price: with 2 owned, a click on 3 offers it and
        // a click on 2 does not.
        const bool sells = entries.size() >= 2 && style.variationID != orgVariation;
        btnPurchase->GetObject().SetActive(sells);
        if (sells) {
            const Store::IapItem* item = Store::IngameStore::GetItem(style.storeID);
            const int price = item ? item->priceCoins : 0;
            btnPurchase->SetData(
                style.storeID, Store::CurrencyType::coins, std::to_string(price), Decimal(price), false, false,
                [this](const std::string& id, Store::CurrencyType currency) { OnSetStyle(id, currency); });
        }
    }
    Tools::Helper::TrySetText(txtStyle, TextOf(style.locaID));
}

void DecoRoomPanelStyle::OnSetStyle(const std::string& id, Store::CurrencyType currency) {
    if (!room)
        return;
    // Noted before buying, because the purchase event can make the details call SetRoom, which
    // puts the old style back on the room.
    const int previewed = room->variation();
    if (!Store::IngameStore::OnBuy(id, currency, false))
        return;
    room->SetDecoVariation(previewed, room->level(), true);
    // Moving the baseline ends the preview, so a later SetRoom no longer undoes the style.
    orgVariation = previewed;
    if (btnPurchase)
        btnPurchase->GetObject().SetActive(false);
    SelectCurrent();
    Tools::Helper::TrySetText(txtStyle, StyleName());
    QuestSystem::OnAction(ActionType::decorate_room, room->roomType, room->variation());
}

void DecoRoomPanelStyle::SelectCurrent() {
    const std::vector<const DecoVariationInfo*> styles = StylesOf(room.Get());
    const int current = room ? room->variation() : -1;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!entries[index])
            continue;
        const bool chosen = current > 0 && index < styles.size() && styles[index]->variationID == current;
        if (Object* mark = entries[index]->Find("Selected"))
            mark->SetActive(chosen);
    }
}

std::string DecoRoomPanelStyle::StyleName() const {
    const int current = room ? room->variation() : 0;
    if (current <= 0)
        return LocaManager::GetString("BOX_FURNITURE_00");
    if (const DecoInfo* info = InfoOf(room.Get()))
        for (const DecoVariationInfo& each : info->variations)
            if (each.variationID == current)
                return TextOf(each.locaID);
    return {};
}

bool DecoRoomPanelStyle::previewing() const {
    // An owned -1 and a shown 0 count as the same state: -1 with 0 is no preview, -1 with 2 is
    // one.
    return room && room->variation() != orgVariation && !(orgVariation < 0 && room->variation() == 0);
}

std::optional<int> DecoRoomPanelStyle::SavedVariation(const Room* shown) {
    // A room that owns 1 while 3 is shown yields 1; with -1 owned it yields 0.
    for (const DecoRoomPanelStyle* panel : panels)
        if (shown && panel->room.Get() == shown && panel->previewing())
            return panel->orgVariation < 0 ? 0 : panel->orgVariation;
    return std::nullopt;
}

void DecoRoomPanelStyle::OnDestroyed() {
    // The list holds plain pointers, so a panel has to leave it before it is gone.
    std::erase(panels, this);
}

} // namespace vetora
