#pragma once

#include "app/Components.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"
#include "support/LoadedDice.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"
#include "world/loot/LootChance.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

namespace vetora {

/// The game's content with its flying rewards, for the boxes of the garden and the gift box.
class LootScene : public SceneTest {
protected:
    LootScene() : SceneTest(true) {
        RegisterAllComponents(registry);
        Asset<Template>("loca/services")->Instantiate();
        Build("object ui\n  instance ui/rewards/rewards");
        UIRewards::instance->Init();
    }

    /// What still flies is credited, so that no icon goes uncounted.
    void TearDown() override {
        UIRewards::CollectAll();
        SceneTest::TearDown();
    }

    /// What is on its way to the counters, as "kind value" per icon.
    static std::vector<std::string> Flying() {
        std::vector<std::string> flying;
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects)
            flying.push_back(fmt::format("{} {}", NameOf(icon->type), icon->rewardValue));
        return flying;
    }

    /// Everything it caught, one line each.
    static std::string Logged(const LogCapture& log) {
        std::string all;
        for (const auto* lines : {&log.information, &log.warnings, &log.errors})
            for (const std::string& line : *lines)
                all += line + "\n";
        return all;
    }

    /// Frames, noting every icon that sets off, so that what lands early counts too.
    void StepAndWatch(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            for (const Ref<RewardIcon>& icon : UIRewards::instance->objects)
                if (std::ranges::find(seen, icon) == seen.end()) {
                    seen.push_back(icon);
                    paid[static_cast<std::size_t>(icon->type)] += icon->rewardValue;
                }
        }
    }
    int Paid(FlyingObjectType type) const { return paid[static_cast<std::size_t>(type)]; }

    /// The sum of the flying values of one kind.
    static int FlyingTotal(FlyingObjectType type) {
        int total = 0;
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects)
            if (icon->type == type)
                total += icon->rewardValue;
        return total;
    }

private:
    std::vector<Ref<RewardIcon>> seen;
    std::array<int, IndexOf(FlyingObjectType::COUNT)> paid{};
};

} // namespace vetora
