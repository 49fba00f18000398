/*
 * Follows one finger and derives the look from it. Each press or release stores the depth and time
 * of that moment, from which Depth works out a damped swing whenever asked, so nothing needs
 * updating per frame. A tap clicks only if the followed finger was lifted just before, so
 * OnPointerUp has to come ahead of OnTap.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Time.h"

#include <cmath>

namespace vetora {
namespace {

struct Spring {
    float damping;
    float radiansPerSecond;
};

constexpr Spring pressing{35, 20};
constexpr Spring releasing{9, 26};
constexpr float settlingTime = 0.8F;
/// Even a tap too quick to be seen held bounces this much.
constexpr float leastBounce = 0.8F;
constexpr float pressedShade = 0.92F;

} // namespace

void Button::Click() {
    if (!IsRunning() || !TakesInput())
        return;
    for (const Binding& binding : onClick)
        binding.Invoke();
    onClicked.Raise();
}

Control::Look Button::CurrentLook() const {
    Look look = Control::CurrentLook();
    const float depth = Depth() * squash;
    // At rest under a finger, a squash of 0.1 gives 0.95 of the width and 0.9 of the height.
    look.scale = {1 - depth * 0.5F, 1 - depth};
    if (IsPressed() && squash > 0)
        look.tint = look.tint * Color{pressedShade, pressedShade, pressedShade};
    return look;
}

void Button::OnDisabled() {
    finger = liftedFinger = std::nullopt;
    depthAtChange = 0;
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (!finger && TakesInput())
        SetFinger(event.finger);
}

void Button::OnPointerUp(const PointerEvent& event) {
    liftedFinger.reset();
    if (finger != event.finger)
        return;
    liftedFinger = finger;
    SetFinger(std::nullopt);
    // Must follow SetFinger, which overwrites this: a tap lifted at depth 0.3 springs back from
    // 0.8.
    depthAtChange = std::max(depthAtChange, leastBounce);
}

void Button::OnTap(const PointerEvent& event) {
    if (liftedFinger == event.finger)
        Click();
}

void Button::SetFinger(std::optional<int> newFinger) {
    // Read before the other two change, since Depth depends on both; this keeps the movement free
    // of jumps.
    depthAtChange = Depth();
    changedAt = Time::UnscaledElapsed();
    finger = newFinger;
}

float Button::Depth() const {
    const float target = IsPressed() ? 1 : 0;
    const auto age = static_cast<float>(Time::UnscaledElapsed() - changedAt);
    // By now a release has decayed to exp(-7.2), below a thousandth, so the snap is not seen.
    if (age > settlingTime)
        return target;
    const Spring spring = IsPressed() ? pressing : releasing;
    return target +
           (depthAtChange - target) * std::exp(-spring.damping * age) * std::cos(spring.radiansPerSecond * age);
}

} // namespace vetora
