#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/rewards/FlyingObjectType.h"

#include <string>

namespace vetora {

/// One flying reward: it waits, grows, flies to its counter (coins, experience and diamonds only), shrinks and goes.
/// Its animator has the trigger "start" and the bool "fly".
class RewardIcon final : public Component {
public:
    VETORA_NESTED_ENUM(State, wait, grow, fly, shrink, waitEnd);

    Ref<Image> icon;
    FlyingObjectType type = FlyingObjectType::undef;

    Vec2 startPos{};
    Vec2 targetPos{};
    /// Negative while waiting to start, then the time in the current phase.
    float counter = 0;
    float waitEndDuration = 0;
    float flyDuration = 0;
    /// Of an item, a decoration or an unlock.
    std::string id;
    int rewardValue = 0;
    State state = State::wait;
    bool collected = false;
    Ref<Animator> animator;

    VETORA_FIELDS(Component, icon, type)

public:
    /// Marks a template as credited, so that it never complains, and switches it off.
    void InitPrefab();
    void Init(const std::string& newId, const Asset<Sprite>& picture, int value, Vec2 start, Vec2 target,
              Object* parent, float startCounter, float endWait);
    void SetProgress(float progress);
    bool CheckAnimator(const Animator& other) const { return animator == &other; }
    void SetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) const;
    /// True if it credited now; an icon is credited once.
    bool Collect(bool save);
    bool HasFlyState() const;

private:
    void OnDestroyed() override;
};

} // namespace vetora
