/*
 * Each drag sets the content's place from the finger plus `grip`; without a finger, the late frame
 * moves it by `velocity` and springs stretched ends back. `MoveTo` itself clamps nothing, so its
 * callers work out the place from `Limits` first. After moving, the late frame compares the
 * position with `reported` and tells bindings and listeners, so several moves within a frame make
 * one report. One finger owns a drag from `OnDragBegin` on, and the events of others are ignored.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/LayoutPass.h"

#include <glm/common.hpp>

#include <cmath>

namespace vetora {
namespace {

// Rates are per second, of exponential decay.
constexpr float friction = 2.5F;
constexpr float frictionBeyondEnd = 30;
constexpr float springRate = 12;
constexpr float velocityRate = 20;

constexpr float slowestGlide = 4;
constexpr float restDistance = 0.1F;
constexpr float longestStretch = 140;
constexpr float wheelStep = 110;
constexpr float shortestThumb = 0.1F;

// The share left after that time. Shares multiply, so two frames of 10 ms leave as much as one of
// 20 ms.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far an end gives way to a pull: ever less, and never beyond `longestStretch`.
float Stretch(float pull) {
    return pull * longestStretch / (std::abs(pull) + 2 * longestStretch);
}

// The inverse of `Stretch`: a pull of 280 stretches by 280 * 140 / 560 = 70, and a stretch of 70
// gives 280 again. The floor of 1 keeps the divisor above 0 at full stretch.
float PullFor(float stretch) {
    return 2 * longestStretch * stretch / std::max(longestStretch - std::abs(stretch), 1.F);
}

} // namespace

Vec2 ScrollView::Position() const {
    const Box2 limits = Limits();
    Vec2 position{};
    for (const int axis : {0, 1})
        if (limits.Size()[axis] > restDistance)
            position[axis] = (limits.max[axis] - Place()[axis]) / limits.Size()[axis];
    return position;
}

void ScrollView::SetPosition(int axis, float position) {
    LayOutNow(content->GetObject());
    const Box2 limits = Limits();
    Vec2 place = Place();
    place[axis] = limits.max[axis] - position * limits.Size()[axis];
    // Both shift before `MoveTo` changes `Place()`: `grip` lets a running drag go on from the new
    // place, and `lastPlace` keeps the jump from counting as speed.
    grip += place - Place();
    lastPlace += place - Place();
    velocity[axis] = 0;
    MoveTo(place);
}

Box2 ScrollView::Limits() const {
    const Box2 view = Rect::BoundsOf(View());
    const Vec2 extent = glm::max(content->Size() * Vec2(content->GetObject().LocalScale()), view.Size());
    // With a view from 0 to 100, content 300 long and a pivot of 0.5, the place runs from -50 to
    // 150; at 150 the content's low end meets the view's.
    const Vec2 highest = view.min + content->Pivot() * extent;
    return {highest - (extent - view.Size()), highest};
}

void ScrollView::MoveTo(Vec2 place) {
    if (place != Place())
        content->SetOffset(content->Offset() + place - Place());
}

// The order matters, since `View()` goes through both the content and its parent.
void ScrollView::CheckContent() const {
    if (!content || content->GetObject().Parent() == nullptr || !View().IsInside(GetObject()))
        throw std::runtime_error("a ScrollView needs content below it");
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!finger)
        Glide(seconds);
    else if (inertia && seconds > 0)
        velocity = Lerp((Place() - lastPlace) / seconds, velocity, Decay(velocityRate, seconds));
    lastPlace = Place();

    const Vec2 position = Position();
    if (bar)
        ShowBar(position);
    // An empty `reported` differs from every position, so the first late frame and the one after a
    // drag's end report too.
    if (std::exchange(reported, position) == position)
        return;
    for (const Binding& binding : onChange)
        binding.Invoke();
    onValueChanged.Raise(position);
}

void ScrollView::Glide(float seconds) {
    const Box2 limits = Limits();
    Vec2 place = Place();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis))
            continue;
        if (std::abs(velocity[axis]) < slowestGlide)
            velocity[axis] = 0;
        const float next = place[axis] + velocity[axis] * seconds;
        const float inside = Clamp(next, limits.min[axis], limits.max[axis]);
        // Only a share of the overshoot outlasts the frame, so an end springs back even at speed
        // 0. A rigid end is held at its limit.
        const float beyond = elastic ? (next - inside) * Decay(springRate, seconds) : 0;
        place[axis] = inside + (std::abs(beyond) < restDistance ? 0 : Clamp(beyond, -longestStretch, longestStretch));
        velocity[axis] *= Decay(next == inside ? friction : frictionBeyondEnd, seconds);
    }
    MoveTo(place);
}

void ScrollView::ShowBar(Vec2 position) {
    const int axis = vertical ? 1 : 0;
    const float slack = Limits().Size()[axis];
    bar->GetObject().Parent()->SetActive(slack > restDistance);
    if (slack <= restDistance)
        return;
    const float view = Rect::BoundsOf(View()).Size()[axis];
    // A view of 100 with a slack of 300 gives a thumb of 0.25, which starts at 0.75 when the
    // position is 1. The clamp below keeps it on the track while an end is stretched.
    const float length = std::max(view / (view + slack), shortestThumb);
    const float start = Clamp01(position[axis]) * (1 - length);
    bar->Span(axis, start, start + length);
}

// The drag is dropped without a report, and its later events no longer match `finger`.
void ScrollView::OnDisabled() {
    finger.reset();
    Stop();
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (finger || !TakesInput())
        return;
    finger = event.finger;
    Stop();
    // Catching an end that is still springing back must not make it jump.
    const Box2 limits = Limits();
    const Vec2 inside = glm::clamp(Place(), limits.min, limits.max);
    const Vec2 pull{PullFor(Place().x - inside.x), PullFor(Place().y - inside.y)};
    // Measured from where the finger was before this event's movement, so that this movement still
    // counts in `OnDrag`.
    grip = inside + pull - Vec2(View().ToLocal({event.position - event.delta, 0}));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.finger)
        return;
    const Box2 limits = Limits();
    const Vec2 wanted = Vec2(View().ToLocal({event.position, 0})) + grip;
    const Vec2 inside = glm::clamp(wanted, limits.min, limits.max);
    Vec2 place = Place();
    for (const int axis : {0, 1})
        if (Scrolls(axis))
            place[axis] = inside[axis] + (elastic ? Stretch(wanted[axis] - inside[axis]) : 0);
    MoveTo(place);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (finger != event.finger)
        return;
    finger.reset();
    ReportDragEnd(event);
}

void ScrollView::ReportDragEnd(const PointerEvent& event) {
    reported.reset();
    for (const Binding& binding : onDragEnd)
        binding.Invoke();
    onDragEnded.Raise(event);
}

void ScrollView::OnWheel(float notches) {
    if (finger || !TakesInput() || (!horizontal && !vertical))
        return;
    const Vec2 step = vertical ? Vec2(0, -notches * wheelStep) : Vec2(notches * wheelStep, 0);
    // A glide goes as far as its speed over the friction.
    if (inertia) {
        // One notch adds 110 * 2.5 = 275 units a second, which carries the content about 110
        // units.
        velocity += step * friction;
    } else {
        const Box2 limits = Limits();
        MoveTo(glm::clamp(Place() + step, limits.min, limits.max));
    }
    // Whoever snaps to pages after a drag must do so now, too.
    ReportDragEnd({});
}

} // namespace vetora
