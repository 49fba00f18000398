#pragma once

#include "core/player/PlayerSaveData.h"
#include "core/session/IGlobal.h"
#include "engine/base/Event.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <cstdint>

namespace vetora {

class Routine;

/// The player's experience, the level and progress that follow from it, and the total play time.
///
/// Leaving level L (counted from 0; the player sees L + 1) costs 100 + 50 L points. A total of exactly the points
/// needed for the next level is still the level below, and a gain of several levels at once is one level-up.
class PlayerData final : public IGlobal {
public:
    static inline Ref<PlayerData> instance;
    /// From 0; derived from the experience after a load and after each gain.
    static inline int playerLevel = 0;
    /// The share of the current level's span that is earned, in (0, 1]; 0 only without any experience.
    static inline float playerProgress = 0;

    /// Level, experience and progress.
    static inline Event<int, int, float> onXPUpdated;
    /// The new level, once per gain that raises it.
    static inline Event<int> onLevelUp;

    /// The total stops at the ends of its range instead of wrapping round.
    static void AddXP(int value);
    /// Searched up to level 9998, beyond which it would read 0; no total of points gets that far.
    static int GetLevelFromXP(int xp);
    /// The points needed to reach `level`. A level too high for 64 bits needs the largest value.
    static std::int64_t GetXPForLevel(int level);
    static void SetVideoAnimal(int id);
    /// The level-up of the current level has been paid.
    static void OnLevelUpRewarded();

    static int playerXP();
    static int lastVideoAnimal();
    static double totalGameTime();

    void Init() override {}
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;

    Asset<Sprite> iconMissedLevelUpReward;
    /// A development run offers the missed rewards at every load.
    bool forceMissedLevelUpRewardPopupInEditor = false;

    VETORA_FIELDS(IGlobal, iconMissedLevelUpReward, forceMissedLevelUpRewardPopupInEditor)

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void Recalculate();
    void OnTimeStep(float dt);
    Routine OfferMissedRewards();
    void PayMissedRewards();

    PlayerSaveData savedata;
    AnyRef missedRewards;
};

} // namespace vetora
