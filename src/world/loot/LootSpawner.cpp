/*
 * Places loot boxes at spawn points in the garden, pays out their content when they open and keeps
 * them in the save data. OnUpdate counts down game time and calls Spawn, which draws a kind of box
 * and a point and hands them to CreateLoot; that makes the object and adds its record.
 * OnLootOpened finds the record by its object, pays and erases it. Loading goes through CreateLoot
 * too, but keeps the records it has read. The records in `savedata` decide which points are taken
 * and how many boxes count towards the maximum.
 */
#include "world/loot/LootSpawner.h"

#include "core/audio/SoundPlayer.h"
#include "core/conditions/ConditionChecker.h"
#include "core/time/Timer.h"
#include "device/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/XmlRecord.h"
#include "engine/render/Camera.h"
#include "platform/services/Date.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/quests/QuestSystem.h"
#include "progression/seasons/SeasonManager.h"
#include "ui/rewards/UIRewards.h"
#include "world/loot/LootBox.h"

#include <algorithm>
#include <array>

namespace vetora {

namespace {

/// Entries by id; a later entry with the same id replaces an earlier one, after an error.
template <class Entry, class Label>
std::vector<Entry*> SortById(std::vector<Entry>& entries, std::string_view kind, const Label& label) {
    // Starting at -1 gives an empty list for no entries. Ids 0, 2 and 5 give six places, with null
    // at 1, 3 and 4, so users of the sorted lists must test for null.
    int highest = -1;
    for (const Entry& entry : entries)
        highest = std::max(highest, entry.id);
    std::vector<Entry*> sorted(static_cast<std::size_t>(highest + 1), nullptr);
    for (Entry& entry : entries) {
        // An entry with a negative id is left out without a message.
        if (entry.id < 0)
            continue;
        Entry*& slot = sorted[static_cast<std::size_t>(entry.id)];
        if (slot)
            Log::Error("LootSpawner.OnCreated(): id {} of {} {} already in use!", entry.id, kind, label(entry));
        slot = &entry;
    }
    return sorted;
}

std::string PositionName(const LootSpawnPoint* point) {
    return point && point->position ? point->position->Name() : std::string("none");
}

} // namespace

void LootSpawner::OnCreated() {
    instance = this;
    // The clock seeds it, so that a game on a virtual clock meets the same boxes each time.
    if (!LootChance::Find())
        chance = std::make_unique<LootChance>(device::Clock::Find() ? static_cast<std::uint64_t>(Date::Now().ToBinary())
                                                                    : 0);
    savedata = LootSpawnerSavedata();
    // Must come after the record is reset, because the drawn time is stored in it.
    DrawCounter();
    Timer::onUpdate.Join(this, &LootSpawner::OnUpdate);
    // The sorted lists point into `lootBoxInfos` and `spawnPoints`, so adding or removing entries
    // there later would leave the pointers dangling.
    lootBoxInfosSorted =
        SortById(lootBoxInfos, "boxInfo", [](const LootBoxInfo& info) -> const std::string& { return info.editorID; });
    const std::vector<LootSpawnPoint*> points = SortById(
        spawnPoints, "spawnPoint", [](const LootSpawnPoint& point) -> const std::string& { return point.editorHint; });
    spawnPointsSorted.assign(points.begin(), points.end());
}

void LootSpawner::OnDestroyed() {
    Timer::onUpdate.Leave(this, &LootSpawner::OnUpdate);
    if (instance == this)
        instance = nullptr;
}

void LootSpawner::DrawCounter() {
    savedata.counter = LootChance::Range(spawnTimeMin, spawnTimeMax);
}

void LootSpawner::OnUpdate(float delta) {
    savedata.counter -= delta;
    if (savedata.counter > 0)
        return;
    Spawn(false);
    // A new time is drawn even if nothing spawned, so a full garden waits a whole interval before
    // the next attempt.
    DrawCounter();
}

int LootSpawner::GetMaxSimultaniousBoxes() const {
    const Holiday holiday = SeasonManager::currentHoliday;
    for (const SeasonDependentMaximum& entry : maxSimultaneousBoxes)
        if (entry.holiday == holiday)
            return entry.maximum;
    Log::Error("LootSpawner.GetMaxSimultaniousBoxes: no maximum defined for holiday {}", NameOf(holiday));
    // A holiday without an entry of its own takes the maximum of the first entry.
    return maxSimultaneousBoxes.empty() ? 0 : maxSimultaneousBoxes.front().maximum;
}

bool LootSpawner::IsLootAt(int index) const {
    return std::ranges::any_of(savedata.currentLoot,
                               [index](const LootData& loot) { return loot.spawnPointIndex == index; });
}

bool LootSpawner::Spawn(bool overrideMaximum) {
    // With a maximum of 3, a third record already stops the spawn. The comparison is safe for
    // mixed signs: a negative maximum stops it too, instead of turning into a huge unsigned
    // number.
    if (!overrideMaximum && std::cmp_greater_equal(savedata.currentLoot.size(), GetMaxSimultaniousBoxes()))
        return false;

    // A type is allowed if at least one of its template sets meets its conditions.
    std::array<bool, IndexOf(LootBoxType::COUNT)> allowed{};
    for (std::size_t i = 0; i < templateSets.size(); ++i)
        if (ConditionChecker::Check(templateSets[i].conditions, std::to_string(i)))
            allowed[IndexOf(templateSets[i].type)] = true;

    // A type is offered if it is allowed and at least one free point takes it. Drawing among
    // offered types only means that a drawn candidate has a point to go to.
    std::array<bool, IndexOf(LootBoxType::COUNT)> offered{};
    std::vector<const LootSpawnPoint*> freePoints;
    for (std::size_t id = 0; id < spawnPointsSorted.size(); ++id) {
        const LootSpawnPoint* point = spawnPointsSorted[id];
        if (!point || IsLootAt(static_cast<int>(id)) ||
            !ConditionChecker::Check(point->conditions, "spawnPoint " + std::to_string(id)))
            continue;
        freePoints.push_back(point);
        for (const LootBoxType kind : point->lootTypes)
            if (allowed[IndexOf(kind)])
                offered[IndexOf(kind)] = true;
    }

    float total = 0;
    std::vector<const LootBoxInfo*> candidates;
    for (LootBoxInfo* info : lootBoxInfosSorted) {
        if (!info || !offered[IndexOf(info->type)])
            continue;
        // Each candidate gets a stretch as long as its factor. Factors 1, 3 and 6 give 0 to 1, 1
        // to 4 and 4 to 10, so a draw of 3.5 picks the second. The start belongs to the stretch,
        // the end does not.
        info->randMin = total;
        total += info->randFactor;
        info->randMax = total;
        candidates.push_back(info);
    }
    if (candidates.empty() || lootBoxInfosSorted.empty())
        return false;

    const float r = LootChance::Range(0.F, total);
    // Stands in if the draw falls into no stretch. It is the place for id 0, which can be null,
    // hence the test after the loop.
    const LootBoxInfo* chosen = lootBoxInfosSorted.front();
    for (const LootBoxInfo* info : candidates)
        if (info->randMin <= r && r < info->randMax) {
            chosen = info;
            break;
        }
    if (!chosen)
        return false;

    std::erase_if(freePoints, [chosen](const LootSpawnPoint* point) {
        return std::ranges::find(point->lootTypes, chosen->type) == point->lootTypes.end();
    });
    if (freePoints.empty()) {
        Log::Info("LootSpawner.Spawn: no allowed position left!");
        return false;
    }
    const LootSpawnPoint* point = freePoints[static_cast<std::size_t>(LootChance::Range(0, int(freePoints.size())))];
    SoundPlayer::Play(SoundType::lootSpawn);
    CreateLoot(point->id, chosen->id, chosen->contentType, chosen->item,
               LootChance::Range(chosen->numMin, chosen->numMax), false);
    return true;
}

LootBox* LootSpawner::CreateLoot(int indexPoint, int indexLootBoxInfo, FlyingObjectType contentType, ItemVariation item,
                                 int rewardCount, bool fromSavegame) {
    // An id outside the list falls back to entry 0. For a saved box this changes the look or the
    // place, while the content stays as the record has it.
    if (indexLootBoxInfo < 0 || std::cmp_greater_equal(indexLootBoxInfo, lootBoxInfosSorted.size()))
        indexLootBoxInfo = 0;
    if (indexPoint < 0 || std::cmp_greater_equal(indexPoint, spawnPointsSorted.size()))
        indexPoint = 0;
    const LootBoxInfo* info =
        lootBoxInfosSorted.empty() ? nullptr : lootBoxInfosSorted[static_cast<std::size_t>(indexLootBoxInfo)];
    const LootSpawnPoint* point =
        spawnPointsSorted.empty() ? nullptr : spawnPointsSorted[static_cast<std::size_t>(indexPoint)];
    if (!info)
        return nullptr;
    LootBox* box = CreateLootBox(info->type, point);
    if (!box) {
        Log::Info("Loot of type {} could not spawn at {}", NameOf(info->type), PositionName(point));
        return nullptr;
    }
    // The record of a loaded box is already in the list; adding another would double it.
    if (fromSavegame)
        return box;
    LootData record;
    record.spawnPointIndex = indexPoint;
    record.lootBoxIndex = indexLootBoxInfo;
    record.contentType = contentType;
    record.item = item;
    record.count = rewardCount;
    record.boxInstance = &box->GetObject();
    savedata.currentLoot.push_back(record);
    Log::Info("Loot of type {} spawned at {}", NameOf(info->type), PositionName(point));
    return box;
}

LootBox* LootSpawner::CreateLootBox(LootBoxType boxType, const LootSpawnPoint* point) {
    // The conditions are tested again here because loading comes this way without passing through
    // Spawn. If they no longer hold, the box gets no object and SetSaveData drops its record.
    if (!point || !ConditionChecker::Check(point->conditions, ""))
        return nullptr;
    std::vector<const LootBoxTemplateSet*> sets;
    for (std::size_t i = 0; i < templateSets.size(); ++i)
        if (templateSets[i].type == boxType && ConditionChecker::Check(templateSets[i].conditions, std::to_string(i)))
            sets.push_back(&templateSets[i]);
    if (sets.empty()) {
        Log::Warning("LootSpawner.CreateLootBox: no template for {}", NameOf(boxType));
        return nullptr;
    }
    const LootBoxTemplateSet& set = *sets[static_cast<std::size_t>(LootChance::Range(0, int(sets.size())))];
    if (set.templates.empty())
        return nullptr;
    const Asset<Template>& look =
        set.templates[static_cast<std::size_t>(LootChance::Range(0, int(set.templates.size())))];
    if (!look)
        return nullptr;
    Object& made = Instantiater::Instantiate(*look, point->position.Get(), true);
    LootBox* box = made.Get<LootBox>();
    // An object without a LootBox could not be tapped or paid out, so it is removed again and the
    // caller gets null.
    if (!box)
        made.Destroy();
    return box;
}

// Only the sound belongs to the tap; the content waits for OnLootOpened.
bool LootSpawner::OnLootClicked(LootBox& /*box*/) {
    SoundPlayer::Play(SoundType::lootOpen);
    return true;
}

bool LootSpawner::OnLootOpened(LootBox& box) {
    if (!instance)
        return false;
    std::vector<LootData>& loot = instance->savedata.currentLoot;
    // Erasing the record below makes a second call for the same box find nothing and return false,
    // so the content is paid once.
    const auto found =
        std::ranges::find_if(loot, [&box](const LootData& record) { return record.boxInstance == &box.GetObject(); });
    if (found == loot.end())
        return false;
    Vec2 position{};
    if (const Camera* camera = Camera::Main())
        position = Vec2(camera->WorldToScreen(box.GetObject().Position()));
    if (found->contentType == FlyingObjectType::item)
        UIRewards::AddItem(found->item, found->count, position);
    else
        UIRewards::Add(found->contentType, found->count, position);
    found->boxInstance->Destroy();
    loot.erase(found);
    QuestSystem::OnAction(ActionType::collect_loot, box.lootBoxType);
    return true;
}

// The records stay, only their objects go; both callers replace the records afterwards.
void LootSpawner::DestroyBoxes() {
    for (LootData& record : savedata.currentLoot) {
        if (record.boxInstance)
            record.boxInstance->Destroy();
        record.boxInstance = nullptr;
    }
}

void LootSpawner::SetSaveData(const std::string& data, int /*version*/) {
    // Must come before the reading, which replaces the records and with them the references to the
    // old objects.
    DestroyBoxes();
    ReadSaveData(data, [this](const std::string& text) {
        savedata = FromXml<LootSpawnerSavedata>(text);
        std::vector<LootData>& loot = savedata.currentLoot;
        // Runs from the back so that erasing moves only records already visited: with three
        // records, dropping number 1 shifts number 2, which is done.
        for (std::size_t i = loot.size(); i-- > 0;) {
            LootData& record = loot[i];
            if (LootBox* box = CreateLoot(record.spawnPointIndex, record.lootBoxIndex, record.contentType, record.item,
                                          record.count, true))
                record.boxInstance = &box->GetObject();
            else
                loot.erase(loot.begin() + static_cast<std::ptrdiff_t>(i));
        }
    });
}

std::string LootSpawner::GetSaveData() {
    return WriteSaveData([this] { return ToXml(savedata); });
}

void LootSpawner::InitSaveGame() {
    DestroyBoxes();
    // The counter is 0 here, so the next OnUpdate tries to spawn at once.
    savedata = LootSpawnerSavedata();
}

} // namespace vetora
