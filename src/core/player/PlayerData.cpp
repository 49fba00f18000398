/*
 * Turns experience points into a level, announces level-ups and offers the rewards of those that
 * went unpaid. The record holds the points; the static level and progress are derived from them by
 * `Recalculate`, which has to run before levels are compared. `AddXP` compares the level before
 * and after, while `SetSaveData` compares it with the last rewarded one and may start a routine
 * that waits for the store, shows a popup and pays from its callback. Levels count from 0 here but
 * are shown to the player one higher.
 */
#include "core/player/PlayerData.h"

#include "core/rewards/RewardData.h"
#include "core/session/Game.h"
#include "core/time/Timer.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/XmlRecord.h"
#include "engine/scene/Routine.h"
#include "platform/analytics/EventTracker.h"
#include "platform/loca/LocaManager.h"
#include "progression/quests/QuestSystem.h"
#include "store/IngameStore.h"
#include "ui/rewards/UIRewards.h"
#include "ui/screens/UIManager.h"

#include <algorithm>
#include <limits>

namespace vetora {
namespace {

/// The level search ends here; beyond it the level reads 0.
constexpr int highestLevel = 9998;
/// The highest level whose threshold still fits in 64 bits.
constexpr int highestCountedLevel = 600'000'000;
/// Shown levels below this each have an event of their own; above it only every tenth.
constexpr int levelsTrackedEach = 20;

int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// `levels` times a level-up reward, never below 0 and never wrapping round.
int Payout(std::int64_t levels, int perLevel) {
    if (levels <= 0 || perLevel <= 0)
        return 0;
    // Dividing first finds the cap before multiplying: with 10 per level, more than 214748364
    // levels yield the largest int.
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    return static_cast<int>(levels > most / perLevel ? most : levels * perLevel);
}

} // namespace

void PlayerData::OnCreated() {
    instance = this;
    Timer::onUpdate.Join(this, &PlayerData::OnTimeStep);
}

void PlayerData::OnDestroyed() {
    // Another object may have taken over `instance`; its level and progress must survive this
    // one's end.
    if (instance != this)
        return;
    instance = nullptr;
    // A later program in the same process starts at no level, as a new process does.
    playerLevel = 0;
    playerProgress = 0;
}

std::int64_t PlayerData::GetXPForLevel(int level) {
    if (level <= 0)
        return 0;
    if (level > highestCountedLevel)
        return std::numeric_limits<std::int64_t>::max();
    const std::int64_t l = level;
    // Each further level costs 50 more than the one before: the thresholds of levels 1 to 4 are
    // 100, 250, 450 and 700. Of two neighbouring numbers one is even, so halving their product
    // loses nothing.
    return (l - 1) * (l - 2) / 2 * 50 + 150 * l - 50;
}

int PlayerData::GetLevelFromXP(int xp) {
    // A level begins one point past its threshold: 100 points are still level 0, 101 are level 1.
    // The threshold of level 9999 is 2500249950, above the largest int, so the loop finds a level
    // for every `xp`.
    for (int level = 0; level <= highestLevel; ++level)
        if (GetXPForLevel(level + 1) >= xp)
            return level;
    return 0;
}

void PlayerData::Recalculate() {
    const int xp = savedata.xp;
    playerLevel = GetLevelFromXP(xp);
    const std::int64_t start = GetXPForLevel(playerLevel);
    const std::int64_t span = GetXPForLevel(playerLevel + 1) - start;
    // 175 points at level 1 give (175 - 100) / 150 = 0.5; points exactly on the next threshold
    // give 1 without a new level.
    playerProgress = static_cast<float>(static_cast<double>(xp - start) / static_cast<double>(span));
    onXPUpdated.Raise(playerLevel, xp, playerProgress);
}

void PlayerData::AddXP(int value) {
    if (!instance)
        return;
    PlayerSaveData& record = instance->savedata;
    record.xp = ClampToInt(static_cast<std::int64_t>(record.xp) + value);
    // Read before `Recalculate` overwrites the static level. A gain over several levels raises one
    // event: 500 points from none lead straight to level 3, shown as 4.
    const int oldLevel = playerLevel;
    instance->Recalculate();
    if (playerLevel <= oldLevel)
        return;
    onLevelUp.Raise(playerLevel);
    const int shownLevel = playerLevel + 1;
    QuestSystem::OnAction(ActionType::level_up, 1);
    QuestSystem::OnAction(ActionType::level_reached, shownLevel);
    EventTracker::OnEvent("LevelUp", "level", std::to_string(playerLevel));
    // After shown level 20 the next one with its own event is 30.
    if (playerLevel < levelsTrackedEach || shownLevel % 10 == 0)
        EventTracker::OnEvent("LevelUp_" + std::to_string(shownLevel));
}

void PlayerData::SetVideoAnimal(int id) {
    if (instance)
        instance->savedata.lastVideoAnimal = id;
}

void PlayerData::OnLevelUpRewarded() {
    if (instance)
        instance->savedata.lastRewardedLevelUp = playerLevel;
}

int PlayerData::playerXP() {
    return instance ? instance->savedata.xp : PlayerSaveData().xp;
}

int PlayerData::lastVideoAnimal() {
    return instance ? instance->savedata.lastVideoAnimal : PlayerSaveData().lastVideoAnimal;
}

double PlayerData::totalGameTime() {
    return instance ? instance->savedata.totalGameTime : PlayerSaveData().totalGameTime;
}

void PlayerData::OnTimeStep(float dt) {
    savedata.totalGameTime += dt;
}

void PlayerData::SetSaveData(const std::string& data, int /*version*/) {
    if (data.empty()) {
        InitSaveGame();
        return;
    }
    try {
        savedata = FromXml<PlayerSaveData>(data);
    } catch (const std::exception& e) {
        Log::Warning("PlayerData.SetSaveData(): exception: {}", e.what());
        InitSaveGame();
        return;
    }
    Component::StopRoutine(missedRewards);
    Recalculate();
    if (savedata.lastRewardedLevelUp < playerLevel || (Game::editorMode && forceMissedLevelUpRewardPopupInEditor))
        missedRewards = StartRoutine(OfferMissedRewards());
}

std::string PlayerData::GetSaveData() {
    return WriteSaveData([this] { return ToXml(savedata); });
}

void PlayerData::InitSaveGame() {
    // A new game has no missed rewards, so an offer still waiting for the store belongs to the game before.
    Component::StopRoutine(missedRewards);
    savedata = PlayerSaveData();
}

Routine PlayerData::OfferMissedRewards() {
    do
        co_await EndOfFrame{};
    while (!Store::IngameStore::initialized);
    const std::int64_t levels = static_cast<std::int64_t>(playerLevel) - savedata.lastRewardedLevelUp;
    std::string text = LocaManager::GetString("HINT_MISSED_LEVELUP_REWARDS");
    text = ReplaceAll(text, "%LEVEL%", std::to_string(playerLevel + 1));
    text =
        ReplaceAll(text, "%DIAMONDS%", std::to_string(Payout(levels, RewardData::GetDiamonds(RewardOrigin::levelUp))));
    text = ReplaceAll(text, "%COINS%", std::to_string(Payout(levels, RewardData::GetCoins(RewardOrigin::levelUp))));
    const Ref<PlayerData> self(this);
    // Leaving here keeps `lastRewardedLevelUp`, so a later load of the record can make the offer
    // again.
    if (!UIManager::instance)
        co_return;
    UIManager::instance->ShowPopup(PopupType::iconText, text, iconMissedLevelUpReward, [self](PopupRetval) {
        if (self)
            self->PayMissedRewards();
        return ClosePopupRetval::std_;
    });
}

void PlayerData::PayMissedRewards() {
    // Counted afresh rather than taken from the popup's text, because `OnLevelUpRewarded` may have
    // moved the mark meanwhile. Level 5 with 3 rewarded pays two levels.
    const std::int64_t levels = static_cast<std::int64_t>(playerLevel) - savedata.lastRewardedLevelUp;
    savedata.lastRewardedLevelUp = playerLevel;
    UIRewards::Add(FlyingObjectType::diamond, Payout(levels, RewardData::GetDiamonds(RewardOrigin::levelUp)));
    UIRewards::Add(FlyingObjectType::coin, Payout(levels, RewardData::GetCoins(RewardOrigin::levelUp)));
}

} // namespace vetora
