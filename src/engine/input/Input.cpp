#include "engine/input/Input.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

constexpr float spreadPerNotch = 70;
/// The share of the remaining spread that a frame makes, so that a notch glides like a pinch.
constexpr float spreadShare = 0.3F;
constexpr float smallestSpread = 1;
constexpr float standInGap = 200;

} // namespace

Input::Input() {
    World::Get().onInput.Join(this, &Input::BeginFrame);
}

void Input::SetKey(Key key, bool down) {
    KeyState& state = keys.at(static_cast<std::size_t>(key));
    // Latched, so that a key pressed and released between two frames still counts as pressed.
    // Another down while it is held adds nothing.
    state.goesDown = state.goesDown || (down && !state.held);
    state.held = down;
}

void Input::ReleaseAll() {
    queue.push_back({Action::cancelAll});
    for (KeyState& key : keys)
        key.held = false;
}

void Input::PinchByWheel(float notches) {
    spreadToGo += notches * spreadPerNotch;
}

void Input::BeginFrame() {
    for (KeyState& key : keys)
        key.wentDown = std::exchange(key.goesDown, false);
    wheel = std::exchange(nextWheel, {nextWheel.position});

    std::erase_if(fingers, [](const Touch& finger) { return finger.ended; });
    for (Touch& finger : fingers)
        finger = {finger.id, finger.position};
    auto waiting = queue.begin();
    // Stops at the first report that has to wait, and those behind it wait too, which keeps their
    // order. Press, lift and press of one id within a frame give a tap now and a new finger in the
    // next.
    while (waiting != queue.end() && Apply(*waiting))
        ++waiting;
    queue.erase(queue.begin(), waiting);

    touches = fingers;
    std::erase_if(touches, [](const Touch& finger) { return finger.ended; });
    AddPinchTouches();
}

bool Input::Apply(const Report& report) {
    if (report.action == Action::cancelAll) {
        for (Touch& finger : fingers)
            if (!finger.ended)
                finger.ended = finger.cancelled = true;
        return true;
    }

    const auto finger = std::ranges::find(fingers, report.id, &Touch::id);
    if (report.action == Action::press) {
        if (finger != fingers.end())
            return !finger->ended;
        fingers.push_back({.id = report.id, .position = report.position, .began = true});
    } else if (finger != fingers.end() && !finger->ended) {
        finger->delta += report.position - finger->position;
        finger->position = report.position;
        finger->ended = report.action == Action::lift;
    }
    return true;
}

void Input::AddPinchTouches() {
    // One notch asks for 70: the first frame takes 21 and leaves 49, the next takes 14.7. A real
    // finger drops whatever is left.
    if (!fingers.empty() || std::abs(spreadToGo) < smallestSpread) {
        spreadToGo = 0;
        return;
    }
    // Limited so that the two never cross, which would turn a spread into a squeeze.
    const float spread = Clamp(spreadToGo * spreadShare, -standInGap, standInGap);
    spreadToGo -= spread;
    for (const int side : {-1, 1}) {
        const Vec2 outwards{0.5F * static_cast<float>(side), 0};
        touches.push_back({side - 2, wheel.position + outwards * standInGap, outwards * spread});
    }
}

} // namespace vetora
