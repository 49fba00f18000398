#pragma once

#include "engine/base/Event.h"
#include "progression/daily/DailyRewardChance.h"
#include "progression/daily/DailyRewardEntry.h"
#include "progression/daily/DailyRewardSaveData.h"
#include "store/purchases/PurchaseData.h"
#include "ui/screens/Switchable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vetora {

/// The daily reward: a calendar of days, one of which can be collected per calendar day, round and round. Once the
/// second tutorial quest is done, it opens by itself whenever a day waits.
class DailyReward final : public Switchable {
public:
    /// The quest that unlocks the calendar.
    static constexpr std::string_view requiredQuestID = "QUEST_TUTORIAL_02";
    /// Seconds between the looks at whether the calendar is to open by itself.
    static constexpr float checkInterval = 15;

    static inline Ref<DailyReward> instance;
    /// The game listens to both; the calendar raises neither, since its decorations go through the store.
    static inline Event<const Store::PurchaseData&> OnPurchase;
    static inline Event<const std::string&> OnUnlock;

    /// In calendar order.
    std::vector<Ref<DailyRewardEntry>> entries;

    VETORA_FIELDS(Switchable, entries)

public:
    std::optional<DailyRewardSaveData> savedata;
    /// Seconds to the next look; the first is on the first frame.
    float nextCheck = 0;

    /// Not on the date of the last collection, nor before it.
    bool CanCollectDailyReward() const;
    /// A quest that does not exist is not done.
    static bool HasCompletedRequiredQuest();
    /// Lays out the days of the current cycle.
    void FillData();
    /// Pays the day out; the button that calls it is shown only while the day can be collected.
    void OnCollect(DailyRewardEntry& entry);

    /// For trying the calendar out: they read the device's clock.
    void ResetDailyReward();
    void NextRewardActive();
    void PreviousRewardActive();

    void Init() override;
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    /// A pool drawn for each item day; the start of the list for the others.
    std::vector<int> InitializeDailyRewardRotation() const;
    /// 0 for an entry outside the record.
    int RotationOf(const DailyRewardEntry& entry) const;
    void CollectDecoration(const DailyRewardEntry& entry, int rotation) const;
    bool MayOpen() const;

    std::unique_ptr<DailyRewardChance> chance;
};

} // namespace vetora
