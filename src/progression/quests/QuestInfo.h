#pragma once

#include "core/conditions/Condition.h"
#include "core/rewards/RewardInfo.h"
#include "progression/quests/QuestObjective.h"
#include "progression/quests/QuestSaveData.h"

#include <span>
#include <string>
#include <vector>

namespace vetora {

struct QuestCategory;

/// One quest: what it asks, what it pays, when it may run, and its counters.
struct QuestInfo {
    /// Unique over all categories.
    std::string id;
    /// A story step from 0 up; a pool quest below.
    int questState = -1;
    Asset<Sprite> icon;
    std::string locaID;
    /// The popup shown when the quest starts; none if empty.
    std::string startMessageLocaID;
    QuestObjective objective;
    std::vector<RewardInfo> rewards;
    std::vector<Condition> conditions;
    /// A running quest whose conditions fail is stopped when the next quests are chosen.
    bool breakOnConditionFail = false;

    VETORA_RECORD(QuestInfo, id, questState, icon, locaID, startMessageLocaID, objective, rewards, conditions,
                  breakOnConditionFail)

    QuestSaveData savedata;
    /// Started while the quest screen was not shown.
    bool unseen = false;
    /// The holiday that its conditions ask for, if any.
    Holiday holiday = Holiday::undef;
    const QuestCategory* category = nullptr;

    /// Gives it fresh counters and takes its holiday from its conditions.
    void SetUp(const QuestCategory& owner);

    bool active() const { return savedata.active; }
    int numCompleted() const { return savedata.numCompleted; }
    int totalCount() const { return savedata.counterOverall; }
    int currentCount() const;
    ActionType action() const { return objective.action; }
    bool IsStory() const { return questState >= 0; }

    bool IsRelevant(const QuestReport& report) const { return objective.IsRelevant(report); }
    /// Counts the report if it is relevant; true if it did.
    bool OnAction(const QuestReport& report);
    /// Sets both counters to the value if the report is relevant; true if it did.
    bool SetTotalCount(const QuestReport& report);
    int GetTargetValue() const { return objective.Target(savedata.numCompleted); }
    bool IsDone() const { return active() && currentCount() >= GetTargetValue(); }
    bool MaxRepetitionsReached() const;
    bool ConditionsHold() const;

    void StartQuest();
    void Break();
    /// Ends a run with one more completion and recounts the badge.
    void OnCollected();

    /// The reward at `index`, or none beyond the list.
    const RewardInfo* GetReward(std::size_t index) const;
    RewardType GetRewardType(std::size_t index) const;
    int GetRewardIntValue(std::size_t index, int repetition) const;
    std::string GetRewardStringValue(std::size_t index) const;
    Asset<Sprite> GetRewardSpriteValue(std::size_t index) const;
    /// Of the first reward of that type, else 0.
    int GetRewardIntValue(RewardType type, int repetition) const;
};

} // namespace vetora
