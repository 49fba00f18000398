/*
 * Runs the reward calendar from its saved record: the count of collected days, the time of the
 * last collection and a rotation index for each entry. OnFrame looks now and then whether MayOpen
 * lets the calendar open; Show lays it out through FillData; an entry reports to OnCollect, which
 * pays, moves the rotation on and then updates the record. InitSaveGame or SetSaveData has to
 * supply that record first: without one, nothing counts as collectable. The rotation list runs
 * parallel to entries, so an entry's index must be its position there.
 */
#include "progression/daily/DailyReward.h"

#include "core/audio/SoundPlayer.h"
#include "core/time/Timer.h"
#include "device/Clock.h"
#include "engine/base/XmlRecord.h"
#include "engine/scene/Time.h"
#include "platform/services/Date.h"
#include "progression/daily/DailyRewardChance.h"
#include "progression/quests/QuestInfo.h"
#include "progression/quests/QuestSystem.h"
#include "store/IngameStore.h"
#include "store/StoreItemPresentationInfos.h"
#include "ui/ingame/IngameUI.h"
#include "ui/rewards/UIRewards.h"
#include "ui/screens/UIManager.h"

namespace vetora {

using DailyRewardType = DailyRewardContent::DailyRewardType;
using Store::IngameStore;

void DailyReward::OnCreated() {
    Switchable::OnCreated();
    instance = this;
    // The clock seeds it, so that a game on a virtual clock meets the same pools each time.
    if (!DailyRewardChance::Find())
        chance = std::make_unique<DailyRewardChance>(
            device::Clock::Find() ? static_cast<std::uint64_t>(Date::Now().ToBinary()) : 0);
}

void DailyReward::OnDestroyed() {
    // A calendar created later may already have taken the place; it must keep it.
    if (instance == this)
        instance = nullptr;
}

void DailyReward::Init() {
    Switchable::Init();
}

bool DailyReward::CanCollectDailyReward() const {
    if (!savedata)
        return false;
    const DateTime now = Date::Now();
    const DateTime last = savedata->lastCollected;
    // The date matters, not the hours passed: collected at 23:50, the next day is free at 00:10.
    // With a clock set back to an earlier date the dates differ too, so the second test refuses
    // while the clock is behind the last collection.
    return now.Midnight() != last.Midnight() && now > last;
}

bool DailyReward::HasCompletedRequiredQuest() {
    // A game without the quest never opens the calendar by itself, and says nothing of it.
    const QuestInfo* quest = QuestSystem::Find(requiredQuestID);
    const int target = quest ? quest->GetTargetValue() : 0;
    // A missing quest has target 0, so this first test guards both the pointer and the division.
    return target > 0 && quest->currentCount() / target >= 1;
}

void DailyReward::OnFrame() {
    nextCheck -= Time::Delta();
    // The count starts at 0, so the first frame already looks; afterwards the wait restarts
    // whether or not the calendar opened.
    if (nextCheck <= 0) {
        if (MayOpen() && UIManager::instance)
            UIManager::instance->SetState(UIStateID::dailyReward, UIStateStyle::standard);
        nextCheck = checkInterval;
    }
    Poll();
}

bool DailyReward::MayOpen() const {
    if (Timer::TimeStopped() || uiShow() || !savedata || !HasCompletedRequiredQuest() || !CanCollectDailyReward())
        return false;
    // Only over the clinic or a room: a minigame, the store or another screen is not to be torn away.
    const UIStateData* current = UIManager::Row(UIManager::currentState);
    return current && current->isGamestate && UIManager::currentState != UIStateID::start &&
           !UIManager::IsTransitionActive();
}

void DailyReward::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    if (show)
        FillData();
    Switchable::Show(show, newState, lastState, instant);
}

void DailyReward::FillData() {
    const int cells = static_cast<int>(entries.size());
    const int collected = savedata ? savedata->numCollected : 0;
    const bool collectable = CanCollectDailyReward();
    // Whole cycles already done, in days: with 7 cells and 9 collected, 7 * (9 / 7) = 7, so the
    // cells stand for days 7 to 13, the first two are collected and day 9 is next. Without cells
    // the division is skipped.
    const int firstDay = cells > 0 ? cells * (collected / cells) : 0;
    for (int cell = 0; cell < cells; ++cell) {
        DailyRewardEntry* entry = entries[static_cast<std::size_t>(cell)].Get();
        if (!entry)
            continue;
        const int day = firstDay + cell;
        entry->Init(day, day < collected, collectable && day == collected, entry->content.type, RotationOf(*entry));
    }
    IngameUI::HideEventButton(EventButtonType::dailyBonus);
}

int DailyReward::RotationOf(const DailyRewardEntry& entry) const {
    if (!savedata || entry.index < 0 || static_cast<std::size_t>(entry.index) >= savedata->dayToPoolRotation.size())
        return 0;
    return savedata->dayToPoolRotation[static_cast<std::size_t>(entry.index)];
}

void DailyReward::OnCollect(DailyRewardEntry& entry) {
    const DailyRewardContent& content = entry.content;
    const Vec2 from = entry.GetCenter();
    // Read before the record moves on, because the payout and the next index both start from the
    // old value.
    const int rotation = RotationOf(entry);
    switch (content.type) {
    case DailyRewardType::Gold: UIRewards::Add(FlyingObjectType::coin, content.coins, from); break;
    case DailyRewardType::Gems: UIRewards::Add(FlyingObjectType::diamond, content.diamonds, from); break;
    case DailyRewardType::Decoration: CollectDecoration(entry, rotation); break;
    case DailyRewardType::Medicine:
    case DailyRewardType::Food:
        for (const ItemVariation item : content.GetItems(rotation))
            UIRewards::AddItem(item, content.numItemsPerVariation, from);
        break;
    }
    // Gold and gems have no rotation. The others move on at each collection, for instance from
    // index 2 of 3 pools back to 0.
    if (content.type != DailyRewardType::Gold && content.type != DailyRewardType::Gems && savedata &&
        entry.index >= 0 && static_cast<std::size_t>(entry.index) < savedata->dayToPoolRotation.size())
        savedata->dayToPoolRotation[static_cast<std::size_t>(entry.index)] = content.GetModifiedRotationIndex(rotation);
    SoundPlayer::Click();
    QuestSystem::OnAction(ActionType::collect_daily_bonus);
    // The calendar is not laid out again here, so this cell is switched over directly.
    entry.SetCollected(true, false);
    if (savedata) {
        savedata->numCollected += 1;
        savedata->lastCollected = Date::Now();
    }
}

// OnCollect moves the index on whichever way this ends, so a decoration that was replaced by
// diamonds is not tried again while this rotation lasts.
void DailyReward::CollectDecoration(const DailyRewardEntry& entry, int rotation) const {
    const DailyRewardContent& content = entry.content;
    const auto* table = Store::StoreItemPresentationInfos::instance.Get();
    const std::string id = rotation < 0 ? std::string() : content.GetDecoItemID(rotation);
    const Store::ItemPresentationInfo* shown = table && !id.empty() ? table->FindByID(id) : nullptr;
    // What cannot be given as a decoration, for whatever reason, is paid in diamonds, so that the day is never empty.
    if (shown && IngameStore::GetItemAvailability(shown->GetStoreId()) == Store::Availability::available &&
        IngameStore::OnBuy(shown->GetStoreId(), Store::CurrencyType::coins, true))
        return;
    UIRewards::Add(FlyingObjectType::diamond, content.diamonds, entry.GetCenter());
}

std::vector<int> DailyReward::InitializeDailyRewardRotation() const {
    std::vector<int> rotation;
    rotation.reserve(entries.size());
    for (const Ref<DailyRewardEntry>& entry : entries) {
        const bool items =
            entry && (entry->content.type == DailyRewardType::Medicine || entry->content.type == DailyRewardType::Food);
        // An empty entry still adds a 0, or the indices after it would shift.
        rotation.push_back(items ? DailyRewardChance::Range(0, static_cast<int>(entry->content.itemPools.size())) : 0);
    }
    return rotation;
}

void DailyReward::InitSaveGame() {
    // Dated yesterday, so that a new player can collect at once.
    savedata = DailyRewardSaveData{Date::Now().AddDays(-1), 0, InitializeDailyRewardRotation()};
}

void DailyReward::SetSaveData(const std::string& data, int /*version*/) {
    ReadSaveData(data, [this](const std::string& text) {
        auto record = FromXml<DailyRewardSaveData>(text);
        // Another number of days keeps the counters and starts the pools afresh.
        if (record.dayToPoolRotation.size() != entries.size())
            record.dayToPoolRotation = InitializeDailyRewardRotation();
        // Assigned last, so that an exception from reading leaves the present record untouched.
        savedata = std::move(record);
    });
}

std::string DailyReward::GetSaveData() {
    return WriteSaveData([this] { return savedata ? ToXml(*savedata) : std::string(); });
}

void DailyReward::ResetDailyReward() {
    if (!savedata)
        return;
    savedata->numCollected = 0;
    savedata->lastCollected = device::Clock::Get().Now().AddDays(-1);
    savedata->dayToPoolRotation = InitializeDailyRewardRotation();
}

void DailyReward::NextRewardActive() {
    if (!savedata)
        return;
    savedata->lastCollected = device::Clock::Get().Now().AddDays(-1);
    // Lets the next frame look at once instead of after the rest of the interval.
    nextCheck = 0;
}

void DailyReward::PreviousRewardActive() {
    if (!savedata)
        return;
    NextRewardActive();
    savedata->numCollected -= 1;
}

} // namespace vetora
