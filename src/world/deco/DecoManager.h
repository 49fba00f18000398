#pragma once

#include "core/session/IGlobal.h"
#include "core/session/IStoreConnectible.h"
#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "world/deco/DecoType.h"
#include "world/rooms/RoomType.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace vetora {

class DecoContainer;
class DecoObject;
class Room;

/// One variation of a kind of decoration.
struct DecoVariationInfo {
    VETORA_NESTED_ENUM(State, standard, locked, hidden);

    /// The kind's name, an underscore and the variation number.
    std::string storeID;
    std::string locaID;
    Asset<Sprite> icon;
    State state = State::standard;
    /// The number after the last underscore of the store id.
    int variationID = 0;

    void SetVariationID(int id) { variationID = id; }
    /// Sorts the highest number first.
    static int Compare(const DecoVariationInfo& a, const DecoVariationInfo& b);

    VETORA_RECORD(DecoVariationInfo, storeID, locaID, icon, state)
};

/// One kind of decoration in the catalogue.
struct DecoInfo {
    VETORA_NESTED_ENUM(DecoClass, undef, room, decoIndoor, decoOutdoor);

    std::string editorID;
    DecoType type = DecoType::undef;
    DecoClass decoClass = DecoClass::undef;
    bool locked = false;
    Asset<Sprite> icon;
    std::vector<DecoVariationInfo> variations;
    /// Entry k buys the step from level k to k + 1.
    std::vector<std::string> upgradeIds;
    std::vector<DecoContainer*> container;

    int maxLevel() const { return static_cast<int>(upgradeIds.size()); }
    /// The variations whose template exists at that level.
    std::vector<const DecoVariationInfo*> GetDecoForLevel(int level) const;
    /// Where its templates lie; set by the catalogue.
    std::string folder;

    VETORA_RECORD(DecoInfo, editorID, type, decoClass, locked, icon, variations, upgradeIds)
};

/// A row of the table that turns old kinds into new ones.
struct DecoMappingInfo {
    DecoType oldType = DecoType::undef;
    DecoType newType = DecoType::undef;
    int offset = 0;

    VETORA_RECORD(DecoMappingInfo, oldType, newType, offset)
};

/// Pieces owned of one variation; variation -1 is no decoration.
struct DecoSaveData {
    DecoType type = DecoType::undef;
    int variation = 0;
    int count = 0;

    VETORA_RECORD(DecoSaveData, type, variation, count)
};

struct DecoManagerSaveData {
    int version = 0;
    std::vector<DecoSaveData> stock;

    VETORA_RECORD(DecoManagerSaveData, version, stock)
};

/// The decoration catalogue and the player's stock of pieces.
class DecoManager final : public IGlobal, public IStoreConnectible {
public:
    std::vector<DecoInfo> decos;
    std::vector<DecoMappingInfo> decoCompatibilityMapping;
    /// Shown in slots without decoration, by level.
    std::vector<Asset<Template>> placeholders;
    /// Where the templates lie, each named after its kind, variation and level.
    std::string folder = "clinic";

    DecoManagerSaveData savedata;
    std::vector<DecoContainer*> container;
    std::array<int, IndexOf(RoomType::COUNT)> freeRooms{};
    std::vector<DecoSaveData> placedDeco;
    DecoContainer* decoRoom = nullptr;
    bool loaded = false;
    bool containerFilled = false;

    static inline Ref<DecoManager> instance;

    static void AddToStock(DecoType type, int variation, int count);
    static int GetStock(DecoType type, int var);
    static int GetInUse(DecoType type, int var);
    static int GetNumContainers(DecoType type);
    static std::string GetName(DecoType type, int variation, int level);
    /// Grants one piece by store id and places it in the first empty slot of its kind, with a camera flight there.
    static void AddItemAndPresent(const std::string& id);
    static void AddDeco(const std::string& id, int count);
    /// The first kind with a variation of that store id, and the variation; none and 0 when there is none.
    std::pair<const DecoInfo*, int> GetDecoByStoreID(const std::string& id) const;
    /// Whether the store offers that variation now.
    bool IsPurchaseable(DecoType type, int var) const;

    bool GetItemData(const std::string& id, int& current, int& max) override;
    bool OnPurchase(const std::string& id, int count, bool restored) override;
    Asset<Sprite> GetPurchaseIcon(const std::string& id) override;
    UnlockType OnUnlock(const std::string& id) override;
    void OnStoreClose() override;
    std::vector<std::string> GetStoreIDs() override;

    void Init() override;
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void OnDecoContainerFilled();
    void SaveUnsavedDeco();
    const DecoInfo* GetInfo(DecoType type) const;
    const DecoVariationInfo* GetVariation(DecoType type, int var) const;
    DecoObject* GetDecoObject(DecoType type, int variation, int level, Object* parent, bool fromSavegame) const;
    std::pair<DecoType, int> TranslateOldDecoID(DecoType oldType, int variation) const;
    static bool ConvertID(const std::string& id, DecoType& type, int& variation);
    std::string GetUpgradeID(DecoType type, int currentLevel) const;
    bool OptionsAvailable(const DecoContainer* slot) const;
    void HighlightAll(bool highlight, const DecoContainer* selected);
    std::vector<DecoContainer*> GetLocked() const;
    int GetStandardVar(DecoType type, bool addToInventory);
    int GetNumPurchasedRooms(RoomType type) const;
    void SetDecoRoom(Room* room);

    VETORA_FIELDS(IGlobal, decos, decoCompatibilityMapping, placeholders, folder)

    void OnCreated() override;
    void CheckContent() const override;

private:
    DecoSaveData* FindStock(DecoType type, int variation);
    Asset<Template> FindTemplate(DecoType type, int variation, int level) const;
    /// Takes the step from level `step` to the next; a room reports it unless it is a repeated grant.
    static void Upgrade(DecoContainer& slot, int step, bool restored);
};

} // namespace vetora
