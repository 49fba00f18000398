/*
 * Holds the catalogue of decoration kinds and the number owned of each variation, and turns
 * purchases into stock or slot upgrades. Init has to run first: it reads the variation numbers
 * from the store ids, links the slots to their kinds and counts the pieces already standing.
 * OnPurchase then adds to the stock or raises a slot's level, and slots come back to GetDecoObject
 * for the piece itself. After a load, SetSaveData and OnDecoContainerFilled may come in either
 * order; the stock is matched with the slots once both have run.
 */
#include "world/deco/DecoManager.h"

#include "core/session/Game.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/XmlRecord.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/quests/QuestSystem.h"
#include "progression/seasons/TimedIds.h"
#include "store/IngameStore.h"
#include "store/StoreItemPresentationInfos.h"
#include "world/deco/DecoContainer.h"
#include "world/deco/DecoMode.h"
#include "world/deco/DecoObject.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <charconv>

namespace vetora {

using Store::Availability;
using Store::IngameStore;
using Store::ItemPresentationInfo;
using Store::StoreItemPresentationInfos;

namespace {

std::vector<std::string> SplitAtUnderscores(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find('_', begin);
        // At the last part end is npos, and the oversized length makes substr take the rest. There
        // is at least one part: "a_03" gives "a" and "03", and an empty text gives one empty part.
        parts.push_back(text.substr(begin, end - begin));
        if (end == std::string::npos)
            return parts;
        begin = end + 1;
    }
}

// The whole text has to be a number that fits an int: "03" gives 3, while "3a", an empty text and
// an overflowing number give nothing.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

/// At least two digits, after the sign.
std::string TwoDigits(int value) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart. 7
    // becomes "07", -1 becomes "-01" and 123 stays "123".
    const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

} // namespace

int DecoVariationInfo::Compare(const DecoVariationInfo& a, const DecoVariationInfo& b) {
    // Orders from the highest id down: comparing 2 with 5 gives 1, which puts 2 after 5.
    if (a.variationID == b.variationID)
        return 0;
    return a.variationID < b.variationID ? 1 : -1;
}

std::vector<const DecoVariationInfo*> DecoInfo::GetDecoForLevel(int level) const {
    // A variation counts only if its template exists at this level under the folder that Init has
    // set. The pointers lead into variations and last only as long as that vector is unchanged.
    std::vector<const DecoVariationInfo*> found;
    for (const DecoVariationInfo& variation : variations)
        if (Resources::Get().Exists<Template>(Joined(folder, DecoManager::GetName(type, variation.variationID, level))))
            found.push_back(&variation);
    return found;
}

void DecoManager::OnCreated() {
    instance = this;
    Game::AddStoreConnectible(this);
}

// The catalogue.

void DecoManager::Init() {
    // The slots must have found their pieces by now, since their variations and levels are read
    // below.
    container = Facility::GetAllDecoContainer();
    for (DecoInfo& info : decos) {
        info.folder = folder;
        info.container.clear();
        for (DecoVariationInfo& variation : info.variations) {
            if (variation.storeID.empty()) {
                Log::Error("DecoManager.Init(): deco has variation without store id: {}", NameOf(info.type));
                continue;
            }
            const std::vector<std::string> parts = SplitAtUnderscores(variation.storeID);
            if (parts.size() < 2) {
                Log::Error("DecoManager.Init(): deco variation store id invalid: {}", variation.storeID);
                break;
            }
            // The number is the last part of the store id, so "a_b_04" gives 4; a last part that
            // is no number gives 0.
            variation.variationID = ParseInt(parts.back()).value_or(0);
        }
    }
    // Stock and free rooms start from nothing, so a repeated Init does not count the same pieces
    // twice.
    savedata = DecoManagerSaveData{};
    freeRooms = {};
    for (DecoContainer* slot : container)
        for (DecoInfo& info : decos) {
            if (info.type != slot->decoType)
                continue;
            info.container.push_back(slot);
            // Each standing piece counts as owned, and an empty slot is counted under variation
            // -1. AddToStock works through instance, so OnCreated must have run.
            AddToStock(slot->decoType, slot->variation(), 1);
            // Rooms that stand at this point are remembered as free, and GetNumPurchasedRooms
            // takes them off its count.
            if (slot->isRoom() && slot->level() > 0 && IndexOf(slot->roomType) < freeRooms.size())
                ++freeRooms[IndexOf(slot->roomType)];
        }
}

const DecoInfo* DecoManager::GetInfo(DecoType type) const {
    for (const DecoInfo& info : decos)
        if (info.type == type)
            return &info;
    return nullptr;
}

const DecoVariationInfo* DecoManager::GetVariation(DecoType type, int var) const {
    if (const DecoInfo* info = GetInfo(type))
        for (const DecoVariationInfo& variation : info->variations)
            if (variation.variationID == var)
                return &variation;
    return nullptr;
}

// The stock.

DecoSaveData* DecoManager::FindStock(DecoType type, int variation) {
    for (DecoSaveData& entry : savedata.stock)
        if (entry.type == type && entry.variation == variation)
            return &entry;
    return nullptr;
}

void DecoManager::AddToStock(DecoType type, int variation, int count) {
    if (!instance)
        return;
    if (DecoSaveData* entry = instance->FindStock(type, variation))
        entry->count += count;
    else
        instance->savedata.stock.push_back({type, variation, count});
    // A selected slot of this kind that is still empty takes the piece at once if one is spare:
    // with 2 owned and 1 in use it is placed, with 2 of 2 in use it is not.
    DecoContainer* selected = DecoMode::currentContainer.Get();
    if (selected && selected->decoType == type && selected->variation() < 0 &&
        GetInUse(type, variation) < GetStock(type, variation))
        selected->SetDecoVariation(variation, selected->level(), false);
}

int DecoManager::GetStock(DecoType type, int var) {
    const DecoSaveData* entry = instance ? instance->FindStock(type, var) : nullptr;
    return entry ? entry->count : 0;
}

int DecoManager::GetInUse(DecoType type, int var) {
    const DecoInfo* info = instance ? instance->GetInfo(type) : nullptr;
    if (!info)
        return 0;
    // Counts what the slots show now, whatever the stock says; variation -1 gives the number of
    // empty slots.
    int count = 0;
    for (const DecoContainer* slot : info->container)
        if (slot->variation() == var)
            ++count;
    return count;
}

int DecoManager::GetNumContainers(DecoType type) {
    const DecoInfo* info = instance ? instance->GetInfo(type) : nullptr;
    return info ? static_cast<int>(info->container.size()) : 0;
}

int DecoManager::GetStandardVar(DecoType type, bool addToInventory) {
    const DecoInfo* info = GetInfo(type);
    if (!info || info->variations.empty())
        return 0;
    const int variation = info->variations.front().variationID;
    // Only an existing entry at 0 or below is raised to 1; no entry is created here.
    if (addToInventory)
        if (DecoSaveData* entry = FindStock(type, variation); entry && entry->count <= 0)
            entry->count = 1;
    return variation;
}

// Names and objects.

std::string DecoManager::GetName(DecoType type, int variation, int level) {
    // Variation 3 at level 2 ends in "_03_02", and at level 0 in "_03" alone. FindTemplate and
    // GetDecoForLevel look templates up by this name, so a change of format has to match the
    // resources.
    std::string name = NameOf(type) + "_" + TwoDigits(variation);
    if (level > 0)
        name += "_" + TwoDigits(level);
    return name;
}

// A negative variation means an empty place. Its placeholder depends on the level alone and is
// shared by all kinds.
Asset<Template> DecoManager::FindTemplate(DecoType type, int variation, int level) const {
    if (variation < 0) {
        // A level without its placeholder is a missing template.
        if (level >= 0 && level < static_cast<int>(placeholders.size()) &&
            placeholders[static_cast<std::size_t>(level)])
            return placeholders[static_cast<std::size_t>(level)];
        return {};
    }
    return Asset<Template>::Find(Joined(folder, GetName(type, variation, level)));
}

DecoObject* DecoManager::GetDecoObject(DecoType type, int variation, int level, Object* parent,
                                       bool fromSavegame) const {
    const Asset<Template> found = FindTemplate(type, variation, level);
    if (!found) {
        // At level 0 or below a missing template is not reported. In either case the null result
        // makes the slot keep the piece it shows.
        if (level > 0)
            Log::Error("DecoManager.GetDecoObject(): {} not found!", GetName(type, variation, level));
        return nullptr;
    }
    Object& made = Instantiater::Instantiate(*found, parent, true);
    auto* piece = made.GetBelow<DecoObject>(Search::all);
    // The object has already been made under the parent, so it must be destroyed again or it would
    // stay there beside the slot's piece.
    if (!piece) {
        Log::Error("DecoManager.GetDecoObject(): {} is no decoration!", found.Name());
        made.Destroy();
        return nullptr;
    }
    // A piece restored from a save appears without its placing animation.
    if (!fromSavegame)
        piece->PlayPlaceAni();
    return piece;
}

// Store ids and old kinds.

std::pair<DecoType, int> DecoManager::TranslateOldDecoID(DecoType oldType, int variation) const {
    // The first row for the old kind decides. With an offset of 10, variation 2 becomes 12, while
    // -1 stays -1, so that an empty slot remains empty. A kind without a row comes back unchanged.
    for (const DecoMappingInfo& row : decoCompatibilityMapping)
        if (row.oldType == oldType)
            return {row.newType, variation >= 0 ? variation + row.offset : variation};
    return {oldType, variation};
}

bool DecoManager::ConvertID(const std::string& id, DecoType& type, int& variation) {
    // Both results are reset first, so after a failure the caller finds undef and 0 and not its
    // earlier values. Parts after the second are ignored.
    type = DecoType::undef;
    variation = 0;
    if (id.empty())
        return false;
    const std::vector<std::string> parts = SplitAtUnderscores(id);
    if (parts.size() < 2)
        return false;
    const auto parsedType = ParseEnum<DecoType>(parts[0]);
    const auto parsedVariation = ParseInt(parts[1]);
    if (!parsedType || !parsedVariation)
        return false;
    type = *parsedType;
    variation = *parsedVariation;
    return true;
}

std::string DecoManager::GetUpgradeID(DecoType type, int currentLevel) const {
    const DecoInfo* info = GetInfo(type);
    // Entry n leads from level n to n + 1. With a maximum level of 3, levels 0 to 2 have an id and
    // level 3 gives an empty text.
    if (info && currentLevel >= 0 && currentLevel < info->maxLevel())
        return info->upgradeIds[static_cast<std::size_t>(currentLevel)];
    Log::Info("DecoManager.GetUpgradeID(): {} level {} cannot be upgraded!", NameOf(type), currentLevel);
    return {};
}

// Questions of the screens and rooms.

bool DecoManager::OptionsAvailable(const DecoContainer* slot) const {
    if (!slot)
        return false;
    const DecoInfo* info = GetInfo(slot->decoType);
    if (!info)
        return slot->allowEmpty;
    // An upgrade, emptying the slot or a second variation at this level is enough. The template
    // lookups come last, so they run only when the two cheaper tests fail.
    return slot->level() < info->maxLevel() || slot->allowEmpty || info->GetDecoForLevel(slot->level()).size() > 1;
}

void DecoManager::HighlightAll(bool highlight, const DecoContainer* selected) {
    for (DecoContainer* slot : container)
        slot->Highlight(highlight, slot == selected);
}

std::vector<DecoContainer*> DecoManager::GetLocked() const {
    std::vector<DecoContainer*> locked;
    for (const DecoInfo& info : decos)
        for (DecoContainer* slot : info.container)
            if (slot->locked)
                locked.push_back(slot);
    return locked;
}

int DecoManager::GetNumPurchasedRooms(RoomType type) const {
    int count = 0;
    for (const DecoInfo& info : decos) {
        // The first slot decides the room type for the whole kind, so the slots of one kind must
        // share it.
        if (info.container.empty() || info.container.front()->roomType != type)
            continue;
        for (const DecoContainer* slot : info.container)
            if (slot->isRoom() && slot->level() > 0)
                ++count;
    }
    // With 5 rooms standing and 2 of them free from the start, 3 were purchased.
    return count - (IndexOf(type) < freeRooms.size() ? freeRooms[IndexOf(type)] : 0);
}

void DecoManager::SetDecoRoom(Room* room) {
    decoRoom = room;
}

// Purchases.

std::pair<const DecoInfo*, int> DecoManager::GetDecoByStoreID(const std::string& id) const {
    for (const DecoInfo& info : decos)
        for (const DecoVariationInfo& variation : info.variations)
            if (variation.storeID == id)
                return {&info, variation.variationID};
    return {nullptr, 0};
}

void DecoManager::AddDeco(const std::string& id, int count) {
    const auto [info, variation] = instance ? instance->GetDecoByStoreID(id) : std::pair<const DecoInfo*, int>{};
    if (!info) {
        Log::Error("DecoManager.Unlock: unknown id {}", id);
        return;
    }
    AddToStock(info->type, variation, count);
}

void DecoManager::AddItemAndPresent(const std::string& id) {
    const auto [info, variation] = instance ? instance->GetDecoByStoreID(id) : std::pair<const DecoInfo*, int>{};
    if (!info) {
        Log::Error("DecoManager.AddItemAndPresent: unknown id {}", id);
        return;
    }
    AddToStock(info->type, variation, 1);
    for (const DecoInfo& kind : instance->decos) {
        if (kind.type != info->type)
            continue;
        // The first empty slot of the kind presents the piece at level 1. If none is empty, the
        // piece still stays in the stock and the error below is logged.
        for (DecoContainer* slot : kind.container)
            if (slot->variation() < 0) {
                slot->PresentNewDeco(variation, 1);
                return;
            }
    }
    Log::Error("DecoManager.AddItemAndPresent: no empty container found for id {} with type {}", id,
               NameOf(info->type));
}

bool DecoManager::IsPurchaseable(DecoType type, int var) const {
    const DecoVariationInfo* variation = nullptr;
    for (const DecoInfo& info : decos)
        if (info.type == type && !variation)
            for (const DecoVariationInfo& candidate : info.variations)
                if (candidate.variationID == var) {
                    variation = &candidate;
                    break;
                }
    if (!variation || !StoreItemPresentationInfos::instance)
        return false;
    const ItemPresentationInfo* shown = StoreItemPresentationInfos::instance->FindByStoreID(variation->storeID);
    if (!shown)
        return false;
    // An offer bound to a timer closes when exactly 0 is left. Without a timer id or without
    // TimedIds only the store's availability decides.
    if (!shown->timerId.empty() && TimedIds::instance && TimedIds::instance->GetTimeLeft(shown->timerId) == 0)
        return false;
    return IngameStore::GetItemAvailability(variation->storeID) == Availability::available;
}

void DecoManager::Upgrade(DecoContainer& slot, int step, bool restored) {
    const int variation = std::max(slot.variation(), 0);
    // An empty slot is about to use one more piece than is counted now. With 2 in use and 2 owned,
    // filling it needs 3, so one is added; a slot that already shows the piece is in the count.
    const int inUse = GetInUse(slot.decoType, variation) + (slot.variation() < 0 ? 1 : 0);
    if (inUse > GetStock(slot.decoType, variation))
        AddToStock(slot.decoType, variation, 1);
    // Restored purchases do not count for quests. Step 0 is the purchase of the room itself, later
    // steps are its upgrades.
    if (!restored && slot.isRoom())
        QuestSystem::OnAction(step == 0 ? ActionType::buy_room : ActionType::room_upgrade, slot.roomType, step);
    slot.SetDecoVariation(variation, step + 1, false);
}

bool DecoManager::OnPurchase(const std::string& id, int count, bool restored) {
    DecoType type = DecoType::undef;
    int variation = 0;
    if (ConvertID(id, type, variation)) {
        // Products owned for good come again after every load; their pieces are in the stock already.
        if (!(restored && IngameStore::regranting))
            AddToStock(type, variation, count);
        if (DecoMode::currentContainer)
            DecoMode::UpdateSelection(true);
        return true;
    }
    // A room set through SetDecoRoom goes before the selected slot.
    DecoContainer* target = decoRoom ? decoRoom : DecoMode::currentContainer.Get();
    for (const DecoInfo& info : decos)
        for (int step = 0; step < info.maxLevel(); ++step) {
            if (info.upgradeIds[static_cast<std::size_t>(step)] != id)
                continue;
            // The target may skip levels: at level 0, the id of step 2 takes it straight to level
            // 3. A target already above the step is passed over, so a purchase cannot lower it.
            for (DecoContainer* slot : info.container)
                if (slot == target && slot->level() <= step) {
                    Upgrade(*slot, step, restored);
                    if (DecoMode::currentContainer)
                        DecoMode::UpdateSelection(true);
                    return true;
                }
            // Without a fitting target, the first slot standing exactly at this step is upgraded.
            for (DecoContainer* slot : info.container)
                if (slot->level() == step) {
                    Upgrade(*slot, step, restored);
                    return true;
                }
        }
    return false;
}

bool DecoManager::GetItemData(const std::string& id, int& current, int& max) {
    current = 0;
    max = 0;
    DecoType type = DecoType::undef;
    int variation = 0;
    if (ConvertID(id, type, variation)) {
        current = GetStock(type, variation);
        max = GetNumContainers(type);
        return true;
    }
    if (const DecoContainer* selected = DecoMode::currentContainer.Get()) {
        const DecoInfo* info = GetInfo(selected->decoType);
        if (!info)
            return false;
        // With a slot selected, only the upgrades it still has ahead are found, each as 0 of 1; an
        // id it has already passed gives false.
        for (int step = std::max(selected->level(), 0); step < info->maxLevel(); ++step)
            if (info->upgradeIds[static_cast<std::size_t>(step)] == id) {
                max = 1;
                return true;
            }
        return false;
    }
    if (id.empty())
        return false;
    for (const DecoInfo& info : decos)
        for (int step = 0; step < info.maxLevel(); ++step)
            if (info.upgradeIds[static_cast<std::size_t>(step)] == id) {
                max = static_cast<int>(info.container.size());
                // Slots beyond the step have this upgrade: for step 1 and levels 0, 1 and 3 the
                // result is 1 of 3.
                current = static_cast<int>(std::ranges::count_if(
                    info.container, [step](const DecoContainer* slot) { return slot->level() > step; }));
                return true;
            }
    return false;
}

Asset<Sprite> DecoManager::GetPurchaseIcon(const std::string& id) {
    for (const DecoInfo& info : decos)
        for (const DecoVariationInfo& variation : info.variations)
            if (variation.storeID == id)
                return variation.icon;
    return {};
}

UnlockType DecoManager::OnUnlock(const std::string& /*id*/) {
    return UnlockType::none;
}

void DecoManager::OnStoreClose() {
    if (DecoMode::currentContainer)
        DecoMode::UpdateSelection(false);
}

std::vector<std::string> DecoManager::GetStoreIDs() {
    std::vector<std::string> ids;
    for (const DecoInfo& info : decos) {
        for (const DecoVariationInfo& variation : info.variations)
            ids.push_back(variation.storeID);
        ids.insert(ids.end(), info.upgradeIds.begin(), info.upgradeIds.end());
    }
    return ids;
}

// The record.

void DecoManager::SetSaveData(const std::string& data, int /*version*/) {
    // Without data the stock stays as it is and loaded is not set, so this call starts no matching
    // with the slots.
    if (data.empty())
        return;
    try {
        const std::vector<DecoSaveData> baseline = savedata.stock;
        // Read into a local first, so a record that cannot be parsed leaves the present stock
        // untouched.
        DecoManagerSaveData read = FromXml<DecoManagerSaveData>(data);
        if (read.version >= 1) {
            savedata = std::move(read);
            // The record must not take away pieces counted before it was read: with 3 in the
            // baseline and 1 in the record, 2 are added.
            for (const DecoSaveData& entry : baseline)
                if (const int have = GetStock(entry.type, entry.variation); have < entry.count)
                    AddToStock(entry.type, entry.variation, entry.count - have);
        } else {
            // An old stock is rebuilt entry by entry under the new kinds. Old entries that
            // translate to the same kind and variation are added together, and those with a count
            // below 1 are dropped.
            savedata = DecoManagerSaveData{};
            for (auto entry = read.stock.rbegin(); entry != read.stock.rend(); ++entry) {
                const auto [type, variation] = TranslateOldDecoID(entry->type, entry->variation);
                if (entry->count >= 1)
                    AddToStock(type, variation, entry->count);
            }
        }
    } catch (const std::exception& exception) {
        Log::Warning("DecoManager.SetSaveData(): exception: {}", exception.what());
    }
    // Set even after a failed read, so the pieces in the slots still find their way into the
    // stock.
    loaded = true;
    SaveUnsavedDeco();
}

void DecoManager::OnDecoContainerFilled() {
    containerFilled = true;
    SaveUnsavedDeco();
}

void DecoManager::SaveUnsavedDeco() {
    // The first of the two calls ends here; the second one does the work.
    if (!loaded || !containerFilled)
        return;
    placedDeco.clear();
    for (const DecoContainer* slot : container) {
        if (slot->variation() < 0)
            continue;
        auto placed = std::ranges::find_if(placedDeco, [&](const DecoSaveData& entry) {
            return entry.type == slot->decoType && entry.variation == slot->variation();
        });
        if (placed != placedDeco.end())
            ++placed->count;
        else
            placedDeco.push_back({slot->decoType, slot->variation(), 1});
    }
    // Entries are changed directly, because AddToStock could also place a piece in the selected
    // slot.
    for (const DecoSaveData& placed : placedDeco) {
        if (DecoSaveData* entry = FindStock(placed.type, placed.variation)) {
            // The count is only raised: 4 owned with 2 placed stays 4, and 1 owned with 2 placed
            // becomes 2.
            entry->count = std::max(entry->count, placed.count);
        } else {
            savedata.stock.push_back(placed);
        }
    }
    // Both marks are cleared, so the next load waits for its own two calls again.
    loaded = false;
    containerFilled = false;
}

std::string DecoManager::GetSaveData() {
    // From version 1 on, SetSaveData takes the stock over without translating its kinds.
    savedata.version = 1;
    return WriteSaveData([this] { return ToXml(savedata); });
}

} // namespace vetora
