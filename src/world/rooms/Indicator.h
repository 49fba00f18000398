#pragma once

#include "core/diseases/TherapyType.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "world/rooms/IndicatorType.h"

#include <array>
#include <vector>

namespace vetora {

struct IndicatorInfo {
    IndicatorType type = IndicatorType::undef;
    Ref<Object> indicator;

    VETORA_RECORD(IndicatorInfo, type, indicator)
};

/// Marks the sign of one kind of treatment below an indicator.
class TherapyIndicator final : public Component {
public:
    TherapyType therapy = TherapyType::undef;

    VETORA_FIELDS(Component, therapy)
};

/// The sign above a room seen from outside: shows the most important of its patient's states.
class Indicator final : public Component {
public:
    std::vector<IndicatorInfo> indicators;

    std::array<Object*, IndexOf(IndicatorType::COUNT)> icons{};
    std::array<bool, IndexOf(IndicatorType::COUNT)> indicatorStates{};
    IndicatorType mostImportant = IndicatorType::none;
    std::array<Object*, IndexOf(TherapyType::COUNT)> therapyIndicators{};
    TherapyType activeTherapy = TherapyType::none;

    void SetTherapy(TherapyType type);
    void SetValue(IndicatorType type, bool active, bool updateAll);
    IndicatorType GetMostImportant() const;
    void Clear();

    VETORA_FIELDS(Component, indicators)

    void OnCreated() override;
    void Collect();

    bool collected = false;
};

/// Picks one of several animations whenever its state is entered.
class RandomAnimationState final : public StateBehaviour {
public:
    int AnimationCount = 1;

    void OnEnter(Animator& animator, const StateInfo& state) override;

    VETORA_FIELDS(StateBehaviour, AnimationCount)
};

/// Turns an object at a steady speed.
class SimpleRotationAnimator final : public Component {
public:
    Ref<Object> AnimObject;
    /// Degrees per second about each axis.
    Vec3 Rotation{};

    VETORA_FIELDS(Component, AnimObject, Rotation)

    void OnFrame() override;
};

} // namespace vetora
