#pragma once

#include "core/diseases/TherapyID.h"
#include "core/rewards/RewardOrigin.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace vetora {

/// What one level of an occasion pays.
struct RewardTriplet {
    int xp = 0;
    int coins = 0;
    int diamonds = 0;
    VETORA_RECORD(RewardTriplet, xp, coins, diamonds)
};

/// What an occasion pays, level by level from 0.
struct RewardDataSet {
    RewardOrigin origin = RewardOrigin::undef;
    std::vector<RewardTriplet> rewards;
    /// A label for whoever edits the table.
    std::string editorID;
    VETORA_RECORD(RewardDataSet, origin, rewards, editorID)
};

/// The coins of one completed treatment step.
struct TherapyCoinsInfo {
    TherapyID therapy = TherapyID::undef;
    int coins = 0;
    std::string editorID;
    VETORA_RECORD(TherapyCoinsInfo, therapy, coins, editorID)
};

/// The table of what the fixed occasions pay: discharges, the patient's status, postcards, videos, level-ups. Its
/// queries answer 0 for an occasion or a level that the table lacks. Steps that it does not list pay what `undef` pays.
class RewardData final : public Component {
public:
    static inline Ref<RewardData> instance;

    static int GetXP(RewardOrigin origin, int level = 0) { return At(origin, level).xp; }
    static int GetCoins(RewardOrigin origin, int level = 0) { return At(origin, level).coins; }
    static int GetDiamonds(RewardOrigin origin, int level = 0) { return At(origin, level).diamonds; }
    static int GetTherapyCoins(TherapyID therapy) { return sortedTherapyCoins.at(IndexOf(therapy)); }

private:
    /// The bake refuses what play would only log: an occasion or a step listed twice, or no standard reward.
    void CheckContent() const override;
    void OnCreated() override;

    static RewardTriplet At(RewardOrigin origin, int level);

    std::vector<RewardDataSet> data;
    std::vector<TherapyCoinsInfo> therapyRewards;
    VETORA_FIELDS(Component, data, therapyRewards)

    static inline std::array<RewardDataSet, IndexOf(RewardOrigin::COUNT)> sorted;
    static inline std::array<int, IndexOf(TherapyID::COUNT)> sortedTherapyCoins{};
};

} // namespace vetora
