#pragma once

#include "core/conditions/Condition.h"
#include "core/session/IGlobal.h"
#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "progression/seasons/Holiday.h"
#include "world/loot/LootBoxType.h"
#include "world/loot/LootChance.h"
#include "world/loot/LootData.h"

#include <memory>
#include <string>
#include <vector>

namespace vetora {

class LootBox;

/// A place in the garden where a box may appear.
struct LootSpawnPoint {
    std::string editorHint;
    int id = 0;
    std::vector<Condition> conditions;
    /// The kinds that fit here.
    std::vector<LootBoxType> lootTypes;
    /// Boxes are placed below it.
    Ref<Object> position;
    VETORA_RECORD(LootSpawnPoint, editorHint, id, conditions, lootTypes, position)
};

/// One kind of content, and how often it is drawn.
struct LootBoxInfo {
    std::string editorID;
    int id = 0;
    LootBoxType type = LootBoxType::bag;
    float randFactor = 1;
    FlyingObjectType contentType = FlyingObjectType::undef;
    ItemVariation item = ItemVariation::none;
    /// The amount runs from `numMin` to `numMax` - 1.
    int numMin = 0;
    int numMax = 0;
    VETORA_RECORD(LootBoxInfo, editorID, id, type, randFactor, contentType, item, numMin, numMax)

    /// This info's share of the weight line at the last spawn.
    float randMin = 0;
    float randMax = 0;
};

/// The looks of one kind of box, and when they may be used.
struct LootBoxTemplateSet {
    std::string editorID;
    LootBoxType type = LootBoxType::undef;
    std::vector<Condition> conditions;
    std::vector<Asset<Template>> templates;
    VETORA_RECORD(LootBoxTemplateSet, editorID, type, conditions, templates)
};

/// The most boxes at once during one holiday.
struct SeasonDependentMaximum {
    std::string editorID;
    Holiday holiday = Holiday::undef;
    int maximum = 0;
    VETORA_RECORD(SeasonDependentMaximum, editorID, holiday, maximum)
};

/// Places loot boxes at free spawn points on game time and pays their content when they open. The boxes in the
/// garden and the countdown are kept in the save document.
class LootSpawner final : public IGlobal {
public:
    static inline Ref<LootSpawner> instance;

    std::vector<LootSpawnPoint> spawnPoints;
    std::vector<LootBoxInfo> lootBoxInfos;
    std::vector<LootBoxTemplateSet> templateSets;
    /// Seconds of game time between spawn attempts.
    float spawnTimeMin = 0;
    float spawnTimeMax = 0;
    std::vector<SeasonDependentMaximum> maxSimultaneousBoxes;

    VETORA_FIELDS(IGlobal, spawnPoints, lootBoxInfos, templateSets, spawnTimeMin, spawnTimeMax, maxSimultaneousBoxes)

public:
    /// By id; an id that is missing leaves an empty entry.
    std::vector<const LootSpawnPoint*> spawnPointsSorted;
    std::vector<LootBoxInfo*> lootBoxInfosSorted;
    LootSpawnerSavedata savedata;

    void Init() override {}
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;

    void OnUpdate(float delta);
    /// True when a box was placed; `overrideMaximum` leaves the holiday's maximum out of it.
    bool Spawn(bool overrideMaximum);
    LootBox* CreateLoot(int indexPoint, int indexLootBoxInfo, FlyingObjectType contentType, ItemVariation item,
                        int rewardCount, bool fromSavegame);
    LootBox* CreateLootBox(LootBoxType boxType, const LootSpawnPoint* point);
    bool IsLootAt(int index) const;
    int GetMaxSimultaniousBoxes() const;

    /// Pays the box's content and forgets it; false for a box without a record.
    static bool OnLootOpened(LootBox& box);
    static bool OnLootClicked(LootBox& box);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void DestroyBoxes();
    void DrawCounter();

    /// Unless a test brought its own.
    std::unique_ptr<LootChance> chance;
};

} // namespace vetora
