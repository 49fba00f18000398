/*
 * Carries one quest's counters from report to reward. In the adding modes a matching report raises
 * the overall count even while the quest is idle, but the current count only while it runs; the
 * objective's mode decides which of them is held against the target. Starting and stopping reset
 * the current count alone.
 */
#include "progression/quests/QuestInfo.h"

#include "core/conditions/ConditionChecker.h"
#include "progression/quests/QuestSystem.h"

#include <algorithm>

namespace vetora {

void QuestInfo::SetUp(const QuestCategory& owner) {
    // Replaces the whole record, so counters loaded before this call are lost.
    savedata = QuestSaveData{.id = id};
    const auto found =
        std::ranges::find_if(conditions, [](const Condition& c) { return c.has && c.type == ConditionType::holiday; });
    holiday = found == conditions.end() ? Holiday::undef : found->valueHoliday;
    // Keeps the owner's address, so the category must not move or end while the quest refers to
    // it.
    category = &owner;
}

int QuestInfo::currentCount() const {
    return objective.mode == QuestCountMode::countOverall ? savedata.counterOverall : savedata.counterCurrent;
}

bool QuestInfo::OnAction(const QuestReport& report) {
    if (!IsRelevant(report))
        return false;
    // A report with the value 5 adds 1 when events are counted, else 5.
    const int amount = objective.countEvents ? 1 : report.value;
    // Here the newest value replaces the old one, running or not: 3 after 8 leaves 3. StartQuest
    // still clears the current count, so a new run needs a fresh report.
    if (objective.mode == QuestCountMode::currentValue) {
        savedata.counterCurrent = amount;
        savedata.counterOverall = amount;
        return true;
    }
    savedata.counterOverall += amount;
    if (savedata.active)
        savedata.counterCurrent += amount;
    return true;
}

bool QuestInfo::SetTotalCount(const QuestReport& report) {
    if (!IsRelevant(report))
        return false;
    savedata.counterCurrent = report.value;
    savedata.counterOverall = report.value;
    return true;
}

bool QuestInfo::MaxRepetitionsReached() const {
    // `repetitions` counts the runs after the first: 0 allows one completion, 2 allows three, and
    // a negative number sets no limit.
    return objective.repetitions >= 0 && savedata.numCompleted > objective.repetitions;
}

bool QuestInfo::ConditionsHold() const {
    return ConditionChecker::Check(conditions, id);
}

void QuestInfo::StartQuest() {
    savedata.counterCurrent = 0;
    savedata.active = true;
}

void QuestInfo::Break() {
    savedata.counterCurrent = 0;
    savedata.active = false;
}

void QuestInfo::OnCollected() {
    Break();
    ++savedata.numCompleted;
    // Comes last, so that the recount finds the quest stopped and its completion already added.
    QuestSystem::UpdateCompleted();
}

const RewardInfo* QuestInfo::GetReward(std::size_t index) const {
    return index < rewards.size() ? &rewards[index] : nullptr;
}

RewardType QuestInfo::GetRewardType(std::size_t index) const {
    const RewardInfo* reward = GetReward(index);
    return reward ? reward->type : RewardType::undef;
}

int QuestInfo::GetRewardIntValue(std::size_t index, int repetition) const {
    const RewardInfo* reward = GetReward(index);
    return reward ? reward->GetIntValue(repetition) : 0;
}

std::string QuestInfo::GetRewardStringValue(std::size_t index) const {
    const RewardInfo* reward = GetReward(index);
    return reward ? reward->stringValue : std::string();
}

Asset<Sprite> QuestInfo::GetRewardSpriteValue(std::size_t index) const {
    const RewardInfo* reward = GetReward(index);
    return reward ? reward->spriteValue : Asset<Sprite>();
}

int QuestInfo::GetRewardIntValue(RewardType type, int repetition) const {
    const auto found = std::ranges::find(rewards, type, &RewardInfo::type);
    return found == rewards.end() ? 0 : found->GetIntValue(repetition);
}

} // namespace vetora
