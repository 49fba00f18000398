/*
 * Counts reported actions on the authored quests, keeps the quest screen and the button count in
 * step, and decides which quests run next. A report goes to analytics, then to the quests, and
 * then the button count is renewed. Starting, collecting and loading lead back to StartNextQuests,
 * which fills the categories by priority up to their limits. The saved list of active ids says
 * what runs, while the quests themselves hold their counters, which are gathered again on saving.
 * Slots and waiting quests exist just for the screen and can be rebuilt from that list.
 */
#include "progression/quests/QuestSystem.h"

#include "core/session/Game.h"
#include "core/time/Timer.h"
#include "engine/base/Log.h"
#include "engine/base/XmlRecord.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/analytics/EventTracker.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/quests/QuestSlot.h"
#include "progression/seasons/SeasonManager.h"
#include "store/IngameStore.h"
#include "ui/screens/UIManager.h"
#include "world/facility/Facility.h"

#include <algorithm>
#include <set>

namespace vetora {
namespace {

using Store::IngameStore;

} // namespace

// A linear search in authored order: the first of two quests with the same id wins. The pointer
// leads into the category's own list and holds as long as that list is not resized. Null also when
// there is no quest log.
QuestInfo* QuestSystem::Find(std::string_view questId) {
    if (!instance)
        return nullptr;
    for (QuestCategory& category : instance->questCategories)
        for (QuestInfo& quest : category.quests)
            if (quest.id == questId)
                return &quest;
    return nullptr;
}

template <class Visit>
void QuestSystem::ForEachQuest(Visit visit) {
    for (QuestCategory& category : questCategories)
        for (QuestInfo& quest : category.quests)
            visit(quest);
}

void QuestSystem::OnCreated() {
    Switchable::OnCreated();
    instance = this;
    if (slotTemplate)
        slotTemplate->SetActive(false);
    SetUpCategories();
}

void QuestSystem::OnDestroyed() {
    // A log that is no longer the current one must leave the shared state alone. The waiting list
    // has to be emptied, because its pointers lead into the quests of the log that goes away.
    if (instance == this) {
        instance = nullptr;
        pending.clear();
        numCompleted = 0;
    }
}

void QuestSystem::OnEnabled() {
    IngameStore::OnCoinsAdded.Join(this, &QuestSystem::OnCoinsAdded);
}

void QuestSystem::OnDisabled() {
    IngameStore::OnCoinsAdded.Leave(this, &QuestSystem::OnCoinsAdded);
}

void QuestSystem::SetUpCategories() {
    // The sorted list and the members are pointers into the authored categories, so both are built
    // from scratch; otherwise a second call would double them.
    questCategoriesSorted.clear();
    std::vector<QuestInfo*> pooled;
    for (QuestCategory& category : questCategories) {
        // Categories of the main pool are not chosen from one by one. Their quests are gathered
        // and take part as the single category that is built below.
        if (!category.memberOfMainPool)
            questCategoriesSorted.push_back(&category);
        category.members.clear();
        for (QuestInfo& quest : category.quests) {
            quest.SetUp(category);
            category.members.push_back(&quest);
            if (!category.memberOfMainPool)
                continue;
            pooled.push_back(&quest);
            if (quest.IsStory())
                Log::Error("QuestSystem.OnCreated(): mainpool quest with state: {}", quest.id);
        }
    }
    if (Game::editorMode)
        ValidateContent();
    mainPool = QuestCategory::MainPool(std::move(pooled), maxQuests);
    // StartNextQuests applies the log-wide maximum just to categories with this flag.
    mainPool.countForGlobalMaximum = true;
    questCategoriesSorted.push_back(&mainPool);
    // Highest priority first, and the stable sort keeps authored order among equals. Priorities 1,
    // 5, 5 become 5, 5, 1 with the two fives in their old order; the main pool, added last, comes
    // after its equals.
    std::ranges::stable_sort(questCategoriesSorted, std::greater<>(), &QuestCategory::priority);
}

// Writes errors to the log and changes nothing, so content with mistakes still loads.
void QuestSystem::ValidateContent() const {
    std::set<std::string, std::less<>> ids;
    for (const QuestCategory& category : questCategories) {
        for (const QuestInfo& quest : category.quests) {
            // A repeated id matters because Find returns the first match, which leaves the later
            // quest out of reach by id.
            if (!ids.insert(quest.id).second)
                Log::Error("QuestSystem.OnCreated(): quest id already used: {}", quest.id);
            if (quest.rewards.empty())
                Log::Error("QuestSystem.OnCreated(): quest without reward: {}", quest.id);
            for (const RewardInfo& reward : quest.rewards) {
                if (reward.type == RewardType::undef)
                    Log::Error("QuestSystem.OnCreated(): quest without reward type set: {}", quest.id);
                // Either a text or a number is enough. The number is tested as it would be paid at
                // the first completion, with 0 completions before it.
                if (reward.stringValue.empty() && reward.GetIntValue(0) == 0)
                    Log::Error("QuestSystem.OnCreated(): quest without reward value: {}", quest.id);
                if (reward.type == RewardType::unlock && !reward.spriteValue)
                    Log::Error("QuestSystem.OnCreated(): unlock without icon value: {}", quest.id);
            }
        }
    }
}

// Reports

bool QuestSystem::OnAction(ActionType action, AnimalCertificate animal, const std::string& animalVariation,
                           DiseaseID disease, TherapyType therapy, RoomType room, HelperType helper,
                           LootBoxType lootType, ItemVariation item, int value) {
    // Analytics comes before the test for a quest log, so reports are tracked without one too.
    EventTracker::OnEvent(NameOf(action), {{"animal", NameOf(animal)},
                                           {"variation", animalVariation},
                                           {"disease", NameOf(disease)},
                                           {"therapy", NameOf(therapy)},
                                           {"room", NameOf(room)},
                                           {"helper", NameOf(helper)},
                                           {"loot", NameOf(lootType)},
                                           {"item", NameOf(item)},
                                           {"value", std::to_string(value)}});
    if (instance)
        instance->Count({action, animal, animalVariation, disease, therapy, room, helper, lootType, item, value});
    UpdateCompleted();
    // Whoever reports carries on as if nothing had happened.
    return false;
}

bool QuestSystem::OnAction(ActionType action, int value) {
    return OnAction(action, AnimalCertificate::undef, "", DiseaseID::undef, TherapyType::undef, RoomType::undef,
                    HelperType::undef, LootBoxType::undef, ItemVariation::undef, value);
}

bool QuestSystem::OnAction(ActionType action, AnimalCertificate animal, const std::string& animalVariation) {
    return OnAction(action, animal, animalVariation, DiseaseID::undef, TherapyType::undef);
}

bool QuestSystem::OnAction(ActionType action, AnimalCertificate animal, const std::string& animalVariation,
                           DiseaseID disease, TherapyType therapy) {
    return OnAction(action, animal, animalVariation, disease, therapy, RoomType::undef, HelperType::undef,
                    LootBoxType::undef, ItemVariation::undef, 1);
}

bool QuestSystem::OnAction(ActionType action, AnimalCertificate animal, const std::string& animalVariation,
                           ItemVariation item) {
    return OnAction(action, animal, animalVariation, DiseaseID::undef, TherapyType::undef, RoomType::undef,
                    HelperType::undef, LootBoxType::undef, item, 1);
}

bool QuestSystem::OnAction(ActionType action, AnimalCertificate animal, const std::string& animalVariation,
                           RoomType room) {
    return OnAction(action, animal, animalVariation, DiseaseID::undef, TherapyType::undef, room, HelperType::undef,
                    LootBoxType::undef, ItemVariation::undef, 1);
}

bool QuestSystem::OnAction(ActionType action, RoomType room, int value) {
    return OnAction(action, AnimalCertificate::undef, "", DiseaseID::undef, TherapyType::undef, room, HelperType::undef,
                    LootBoxType::undef, ItemVariation::undef, value);
}

bool QuestSystem::OnAction(ActionType action, HelperType helper) {
    return OnAction(action, AnimalCertificate::undef, "", DiseaseID::undef, TherapyType::undef, RoomType::undef, helper,
                    LootBoxType::undef, ItemVariation::undef, 1);
}

bool QuestSystem::OnAction(ActionType action, LootBoxType lootType) {
    return OnAction(action, AnimalCertificate::undef, "", DiseaseID::undef, TherapyType::undef, RoomType::undef,
                    HelperType::undef, lootType, ItemVariation::undef, 1);
}

void QuestSystem::Count(const QuestReport& report) {
    // A quest that does not count the report raises no event and touches no slot. One that stands
    // at 3 of 10 afterwards raises 0.3.
    ForEachQuest([&](QuestInfo& quest) {
        if (!quest.OnAction(report))
            return;
        const int target = quest.GetTargetValue();
        onQuestProgressUpdated.Raise(quest.id, static_cast<float>(quest.currentCount()) / static_cast<float>(target));
        // Null when the quest is not on screen or its slot has not been filled yet; a slot reads
        // the count itself when it is filled.
        if (QuestSlot* slot = FindSlot(quest.id))
            slot->UpdateProgress(quest.currentCount(), target);
    });
}

void QuestSystem::OnCoinsAdded(int amount) {
    // One change gives two reports: the amount for quests that add up income, and the whole
    // balance for quests that ask for a certain wealth. An amount of 50 with 200 in the store
    // reports 50 and then 200.
    OnAction(ActionType::collect_coins, amount);
    OnAction(ActionType::have_coins, IngameStore::coins);
}

QuestInfo* QuestSystem::GetInfo(std::string_view questId) {
    QuestInfo* quest = Find(questId);
    if (!quest)
        Log::Error("QuestSystem.GetInfo(): id not found: {}", questId);
    return quest;
}

int QuestSystem::GetCompletionCount(std::string_view questId) {
    const QuestInfo* quest = Find(questId);
    // The -1 keeps an unknown quest apart from a known one that was never completed, which gives
    // 0.
    return quest ? quest->numCompleted() : -1;
}

int QuestSystem::GetQuestValue(std::string_view key, int defaultValue) {
    // The default covers three cases: no quest log, a record without values, and a key that was
    // never stored.
    if (!instance || !instance->savedata.questValues)
        return defaultValue;
    const auto& values = *instance->savedata.questValues;
    const auto found = std::ranges::find(values, key, &QuestValue::id);
    return found == values.end() ? defaultValue : found->value;
}

void QuestSystem::SetQuestValue(std::string_view key, int value) {
    // A record without a list gets one here. A known key is overwritten in place, so each key set
    // through this method has one entry.
    auto& values = savedata.questValues ? *savedata.questValues : savedata.questValues.emplace();
    const auto found = std::ranges::find(values, key, &QuestValue::id);
    if (found != values.end())
        found->value = value;
    else
        values.push_back({std::string(key), value});
}

void QuestSystem::UpdateCompleted() {
    int count = 0;
    if (instance)
        instance->ForEachQuest([&](const QuestInfo& quest) {
            // A quest that is both done and unseen counts once. Quests that are not running do not
            // count, whatever their flags.
            if (quest.active() && (quest.IsDone() || quest.unseen))
                ++count;
        });
    numCompleted = count;
    // Raised on each call, even when the number is the same as before.
    OnNumCompletedChanged.Raise(count);
}

// Choosing, starting and collecting

int QuestSystem::CountActiveMainPoolQuests() {
    if (!instance)
        return 0;
    // Goes by the saved ids and skips those that no quest has. Each category with the flag counts,
    // not just the main pool.
    return static_cast<int>(std::ranges::count_if(instance->savedata.active, [](const std::string& questId) {
        const QuestInfo* quest = Find(questId);
        return quest && quest->category && quest->category->countForGlobalMaximum;
    }));
}

// Works in three steps whose order matters: running quests whose conditions fail are dropped to
// make room, the category states are stored, and then the free places are filled from those
// states.
void QuestSystem::StartNextQuests(bool addSlot) {
    if (!instance)
        return;
    QuestSystem& log = *instance;
    std::vector<std::string>& active = log.savedata.active;
    // Runs from the back, because erasing moves the later entries down. Erasing entry 1 of 3 moves
    // entry 2 to place 1, and that one has been visited already. An empty list ends the loop at
    // once.
    for (auto entry = active.size(); entry-- > 0;) {
        QuestInfo* quest = Find(active[entry]);
        if (quest && quest->breakOnConditionFail && !quest->ConditionsHold()) {
            quest->Break();
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(entry));
        }
    }
    for (const QuestCategory& category : log.questCategories) {
        // A state that was never stored reads as 0, so a category in state 0 gets no entry until
        // its state changes.
        const int stored = GetQuestValue(category.id, 0);
        const int state = category.GetState();
        if (stored != state) {
            log.SetQuestValue(category.id, state);
            Log::Info("Quest cat {} state from {} to {}", category.id, stored, state);
        }
    }
    int global = CountActiveMainPoolQuests();
    for (const QuestCategory* category : log.questCategoriesSorted) {
        // The running quests are counted again after each start, so the loop relies on StartQuest
        // making the quest count as active.
        for (int running = category->CountActive(); running < category->maxQuests; running = category->CountActive()) {
            // The category's minimum goes before the log-wide maximum. With a maximum of 3 and
            // three running, a category with a minimum of 1 and none running still starts one,
            // which makes four. Leaving the loop ends this category alone; later ones may still
            // have places.
            if (global >= log.maxQuests && category->countForGlobalMaximum && running >= category->minQuests)
                break;
            // The main pool is built from several categories and passes 0; the others pass the
            // state that was stored above.
            QuestInfo* next = category->GetNextQuest(category->mainPool ? 0 : GetQuestValue(category->id, 0));
            if (!next)
                break;
            StartQuest(*next, addSlot, true);
            global = CountActiveMainPoolQuests();
        }
    }
}

bool QuestSystem::StartQuest(QuestInfo& info, bool addSlot, bool isNew) {
    info.StartQuest();
    if (instance)
        instance->savedata.active.push_back(info.id);
    // With a slot wanted, the quest waits for OnFrame to show it. Otherwise it is marked unseen
    // and counts on the quest button until Show lists it.
    if (addSlot)
        pending.push_back(&info);
    else
        info.unseen = true;
    if (isNew && !info.startMessageLocaID.empty() && UIManager::instance)
        UIManager::instance->ShowPopup(PopupType::quest, LocaManager::GetString(info.startMessageLocaID), info.icon,
                                       OnPopupButtonDelegate());
    // Must follow the unseen mark, which goes into this count.
    UpdateCompleted();
    return true;
}

bool QuestSystem::StartQuest(std::string_view questId, bool addSlot, bool isNew) {
    QuestInfo* quest = GetInfo(questId);
    return quest && StartQuest(*quest, addSlot, isNew);
}

bool QuestSystem::CollectRewards(std::string_view questID, Vec2 position) {
    QuestInfo* quest = Find(questID);
    if (!quest) {
        Log::Error("QuestSystem.CollectReward - quest not found: {}", questID);
        return false;
    }
    if (!quest->active())
        return false;
    for (const RewardInfo& reward : quest->rewards) {
        // The reward is worked out from the completions before this one, so paying has to come
        // before OnCollected.
        Game::CollectReward(reward, quest->numCompleted(), position);
        if (!reward.specialTrackingEvent.empty())
            EventTracker::OnEvent(reward.specialTrackingEvent);
    }
    quest->OnCollected();
    // Needs no test of the instance: Find returned a quest, which it does just when there is a
    // log.
    std::erase(instance->savedata.active, quest->id);
    // The story counter moves before StartNextQuests runs below, so the next quests are chosen
    // with the new value.
    if (quest->IsStory())
        UpdateQuestID();
    onQuestCollected.Raise(quest->id);
    UpdateCompleted();
    StartNextQuests(true);
    return true;
}

void QuestSystem::UpdateQuestID() {
    if (!instance)
        return;
    int& counter = instance->savedata.currentQuestState;
    // Reports the counter as it was, before it moves on.
    OnAction(ActionType::finished_quest_state, counter);
    // Steps on by one, then falls back to the lowest state of a story quest that was never
    // completed. From 4 it goes to 5, and an open quest with state 2 brings it down to 2. With no
    // open quest at or below 5 it stays at 5. Repeated calls therefore cannot pass an open story
    // quest.
    ++counter;
    instance->ForEachQuest([&](const QuestInfo& quest) {
        if (quest.IsStory() && quest.numCompleted() == 0 && quest.questState <= counter)
            counter = quest.questState;
    });
}

void QuestSystem::OnAnimalSpawned() {
    if (!instance)
        return;
    UpdateQuestID();
    // With the screen up, new quests slide in as slots; otherwise they start as unseen.
    StartNextQuests(instance->uiShow());
}

// The screen

void QuestSystem::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    if (show && !uiActive()) {
        // The quests that run already get their slots directly and not as new, so they do not wait
        // in the queue.
        for (const std::string& questId : savedata.active) {
            if (QuestInfo* quest = Find(questId)) {
                quest->unseen = false;
                AddSlot(*quest, false);
            }
        }
        StartNextQuests(false);
        UpdateCompleted();
        Seasonal::SeasonManager::Register(*this, Seasonal::ListenerType::holiday);
    } else if (!show) {
        // Waiting quests can be dropped along with the slots: they are in the active list already,
        // and the next Show lists them from there.
        Seasonal::SeasonManager::Unregister(*this);
        for (const Ref<QuestSlot>& slot : slots)
            if (slot)
                slot->GetObject().Destroy();
        slots.clear();
        pending.clear();
    }
    Switchable::Show(show, newState, lastState, instant);
}

void QuestSystem::OnFrame() {
    if (Timer::TimeStopped())
        return;
    // A collected slot stays in the list until its hide event, and new quests wait that long.
    const bool closing = std::ranges::any_of(slots, [](const Ref<QuestSlot>& slot) { return slot && slot->collected; });
    if (!pending.empty() && !closing) {
        // The delay runs down just while a quest waits. It starts at 0, so the very first one
        // appears at once; with 0.2 seconds the next follows 0.2 seconds later, and so does the
        // first of a later group if the delay was not used up.
        pendingCounter -= Time::Delta();
        if (pendingCounter <= 0) {
            pendingCounter = newQuestDelay;
            QuestInfo* next = pending.front();
            pending.erase(pending.begin());
            AddSlot(*next, true);
        }
    }
    Poll();
}

void QuestSystem::AddSlot(QuestInfo& info, bool isNew) {
    if (!instance || !instance->slotTemplate)
        return;
    Object& original = *instance->slotTemplate;
    auto* slot = Instantiater::Instantiate<QuestSlot>(original, original.Parent(), true, info.id);
    if (!slot)
        return;
    // The slot fills itself in its late step; until then its id is empty.
    slot->SetQuest(info, isNew);
    instance->slots.emplace_back(slot);
}

QuestSlot* QuestSystem::FindSlot(std::string_view questId) const {
    // The list can hold references that have become null, so each is tested before its id is read.
    const auto found =
        std::ranges::find_if(slots, [&](const Ref<QuestSlot>& slot) { return slot && slot->quest == questId; });
    return found == slots.end() ? nullptr : found->Get();
}

void QuestSystem::OnSlotHidden(QuestSlot& slot) {
    // Leaves the list before the object is destroyed, and null entries are cleared out on the way.
    // The object is destroyed even without a quest log.
    if (instance)
        std::erase_if(instance->slots, [&](const Ref<QuestSlot>& shown) { return !shown || shown.Get() == &slot; });
    slot.GetObject().Destroy();
}

void QuestSystem::OnHolidayUpdate(Holiday holiday, TimeSpan /*timeElapsed*/, TimeSpan /*timeLeft*/,
                                  const std::string& timeLeftString) {
    for (const Ref<QuestSlot>& slot : slots) {
        if (!slot)
            continue;
        // Quests without a holiday are left out first, so an update for `none` puts no timer on
        // them. Slots of another holiday get an empty text, which hides their timer.
        const bool ours = slot->holiday != Holiday::none && slot->holiday == holiday;
        slot->SetTimer(ours ? timeLeftString : std::string());
    }
}

// The save document

void QuestSystem::Init() {
    Switchable::Init();
}

void QuestSystem::SetSaveData(const std::string& data, int /*version*/) {
    ReadSaveData(data, [this](const std::string& text) { ReadRecord(text); });
    // A record with no running quest and the counter still at -1 is a game before its first
    // patient; there the first quests wait for OnAnimalSpawned.
    if (!savedata.active.empty() || savedata.currentQuestState >= 0)
        StartNextQuests(false);
    UpdateCompleted();
}

void QuestSystem::ReadRecord(const std::string& data) {
    QuestSystemSaveData record = FromXml<QuestSystemSaveData>(data);
    // An older record has just the story counter, which becomes the value of the first authored
    // category. A counter of 4 is stored as 4 under that category's id.
    if (!record.questValues) {
        record.questValues.emplace();
        if (!questCategories.empty())
            record.questValues->push_back({questCategories.front().id, record.currentQuestState});
    }
    // Matched by id, so authored order may change between saves. Saved quests that are no longer
    // authored are skipped, and authored ones missing from the record keep the counters they have.
    for (const QuestSaveData& loaded : record.quests)
        ForEachQuest([&](QuestInfo& quest) {
            if (quest.id == loaded.id)
                quest.savedata = loaded;
        });
    // A quest that is no longer authored cannot run.
    std::erase_if(record.active, [](const std::string& questId) { return Find(questId) == nullptr; });
    savedata = std::move(record);
}

void QuestSystem::SetSaveDataFinished() {
    if (!Facility::instance)
        return;
    // For room purchases the facility has the final say: the total is set from the rooms it
    // counts, whatever the record held. This needs the facility, so without one the loaded
    // counters stay.
    ForEachQuest([](QuestInfo& quest) {
        if (quest.action() != ActionType::buy_room)
            return;
        const RoomType room = quest.objective.room;
        QuestReport report{.action = ActionType::buy_room, .room = room};
        report.value = Facility::instance->CountRooms(room, 1);
        quest.SetTotalCount(report);
    });
}

std::string QuestSystem::GetSaveData() {
    return WriteSaveData([this] {
        savedata.version = 1;
        // The list is rebuilt from the quests, which hold the live counters; without clearing it,
        // each save would add them all again. The active ids and the values are kept up to date in
        // the record itself.
        savedata.quests.clear();
        ForEachQuest([this](const QuestInfo& quest) { savedata.quests.push_back(quest.savedata); });
        return ToXml(savedata);
    });
}

void QuestSystem::InitSaveGame() {
    // The value list is there but empty, so GetQuestValue gives the caller's default until
    // StartNextQuests stores the first states.
    savedata = QuestSystemSaveData::New();
}

} // namespace vetora
