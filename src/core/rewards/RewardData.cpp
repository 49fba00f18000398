/*
 * Turns the two authored lists into arrays indexed by enum value, so that a query reads one
 * element instead of searching. `OnCreated` fills these static arrays; until it has run, queries
 * find empty reward lists and 0 coins. `CheckContent` looks at the authored lists alone and throws
 * at the first entry it refuses.
 */
#include "core/rewards/RewardData.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace vetora {

// A negative level or one past the end of the list gives a triplet of zeros, whereas `COUNT` as
// the occasion throws `std::out_of_range`.
RewardTriplet RewardData::At(RewardOrigin origin, int level) {
    const std::vector<RewardTriplet>& rewards = sorted.at(IndexOf(origin)).rewards;
    return level >= 0 && level < std::ssize(rewards) ? rewards[static_cast<std::size_t>(level)] : RewardTriplet();
}

void RewardData::CheckContent() const {
    std::set<RewardOrigin> origins;
    for (const RewardDataSet& set : data)
        if (set.origin == RewardOrigin::COUNT || !origins.insert(set.origin).second)
            throw std::runtime_error(fmt::format("the occasion {} is listed twice, or is none", NameOf(set.origin)));
    std::set<TherapyID> therapies;
    for (const TherapyCoinsInfo& info : therapyRewards)
        if (info.therapy == TherapyID::COUNT || !therapies.insert(info.therapy).second)
            throw std::runtime_error(fmt::format("the step {} is listed twice, or is none", NameOf(info.therapy)));
    if (!therapies.contains(TherapyID::undef))
        throw std::runtime_error("the standard reward of a step, that of undef, is missing");
}

void RewardData::OnCreated() {
    instance = this;

    // These point into `data`, and the first entry for an occasion wins.
    std::array<const RewardDataSet*, IndexOf(RewardOrigin::COUNT)> found{};
    for (const RewardDataSet& set : data) {
        const RewardDataSet*& slot = found.at(IndexOf(set.origin));
        if (slot)
            Log::Error("RewardData.Awake - reward already set: {}", NameOf(set.origin));
        else
            slot = &set;
    }
    // An occasion that is not listed gets an empty list, from which `At` answers zeros.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = found[i] ? *found[i] : RewardDataSet{.origin = static_cast<RewardOrigin>(i)};

    // -1 marks a step as not listed, so that a listed reward of 0 coins stays 0.
    sortedTherapyCoins.fill(-1);
    for (const TherapyCoinsInfo& info : therapyRewards) {
        int& coins = sortedTherapyCoins.at(IndexOf(info.therapy));
        if (coins < 0)
            coins = info.coins;
        else
            Log::Error("RewardData.Awake - therapyReward already set: {}", NameOf(info.therapy));
    }
    const int standard = sortedTherapyCoins[IndexOf(TherapyID::undef)];
    if (standard < 0)
        Log::Error("RewardData.Awake - standard reward (therapyID == undef) not set!");
    // With `undef` at 5 and two steps listed at 8 and 0, those two keep 8 and 0 and the others get
    // 5.
    for (int& coins : sortedTherapyCoins)
        if (coins < 0)
            coins = standard;
}

} // namespace vetora
