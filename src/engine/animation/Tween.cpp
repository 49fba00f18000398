/*
 * Builds tweens and steps them frame by frame. Each factory hands its new tween to a runner on the
 * target's object, which owns it, and the setters return that same tween so that calls can be
 * chained. A step turns the elapsed time into a share of the current round, shapes it with the
 * curve or the ease, and passes it to `apply`. A tween that ends is only marked as over, and its
 * runner erases it after the loop.
 */
#include "engine/animation/Tween.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace vetora {

Tween& Tween::Progress(Object& target, float seconds, std::function<void(float)> apply) {
    TweenRunner* runner = target.Get<TweenRunner>();
    Tween& tween = *(runner ? *runner : target.Add<TweenRunner>()).tweens.emplace_back(std::make_unique<Tween>());
    tween.target = AnyRef(&target);
    tween.length = seconds;
    tween.apply = std::move(apply);
    return tween;
}

Tween& Tween::Progress(Component& target, float seconds, std::function<void(float)> apply) {
    Tween& tween = Progress(target.GetObject(), seconds, std::move(apply));
    // The narrower target makes the tween end with the component, even if the object lives on.
    tween.target = AnyRef(&target);
    return tween;
}

Tween& Tween::Move(Object& target, Vec3 to, float seconds) {
    return Progress(target, seconds, Towards(target, &Object::LocalPosition, &Object::SetLocalPosition, to));
}

Tween& Tween::Scale(Object& target, Vec3 to, float seconds) {
    return Progress(target, seconds, Towards(target, &Object::LocalScale, &Object::SetLocalScale, to));
}

Tween& Tween::Rotate(Object& target, Quat to, float seconds) {
    // `from` stays empty until the first call, so the start is the rotation found after the delay,
    // not the one at creation.
    return Progress(target, seconds, [&target, to, from = std::optional<Quat>()](float t) mutable {
        if (!from)
            from = target.LocalRotation();
        target.SetLocalRotation(Slerp(*from, to, t));
    });
}

void Tween::Cancel(const Ref<Tween>& tween) {
    if (tween)
        tween->End();
}

Tween& Tween::With(Ease newEase) {
    ease = newEase;
    return *this;
}

Tween& Tween::With(Curve newCurve) {
    curve = std::move(newCurve);
    return *this;
}

Tween& Tween::After(float seconds) {
    // `After(0.5F)` sets the clock to -0.5, and `Advance` applies nothing until it has climbed to
    // 0.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::Times(int count) {
    // -1 is kept as `forever`; 0 and other negative counts become 1, so a tween plays at least
    // once.
    times = count == forever ? forever : std::max(count, 1);
    return *this;
}

Tween& Tween::BackAndForth() {
    backAndForth = true;
    return *this;
}

Tween& Tween::Then(const Trackable* owner, std::function<void()> call) {
    completionOwner = AnyRef(owner);
    completion = std::move(call);
    return *this;
}

void Tween::Advance(float seconds) {
    // Ending sets `over`, so the check below returns before `apply` can use its reference to a
    // dead target.
    if (!target)
        End();
    elapsed += seconds;
    if (over || elapsed < 0)
        return;

    // With a length of 2 and 3 times, 5 seconds give 2.5 rounds: round 2, `t` 0.5. From 6 seconds
    // on it is done, which pins round 2 and `t` 1, so a long frame cannot overshoot.
    const double rounds = length > 0 ? elapsed / length : 0;
    const bool done = length <= 0 || (times != forever && rounds >= times);
    const double round = done ? std::max(times, 1) - 1 : std::floor(rounds);
    float t = done ? 1 : static_cast<float>(rounds - round);
    // Odd rounds run from 1 to 0, so two rounds back and forth finish at the starting value.
    if (backAndForth && std::fmod(round, 2) == 1)
        t = 1 - t;
    apply(curve.Keys().empty() ? Eased(ease, t) : curve.NumberAt(t));

    // `apply` may itself have cancelled this tween, and then `completion` must not run.
    if (!done || over)
        return;
    // Ending first means that a `Ref` to this tween already reads as none inside `completion`.
    End();
    if (completionOwner)
        completion();
}

void Tween::End() {
    over = true;
    Expire();
}

void TweenRunner::OnAnimate() {
    // Tweens that callbacks start meanwhile wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count && IsRunning() && !IsDoomed(); ++i) {
        // The vector holds pointers, so this reference stays valid when a callback adds a tween
        // and the vector grows.
        Tween& tween = *tweens[i];
        try {
            tween.Advance(Time::Delta());
        } catch (const std::exception& exception) {
            // A tween that throws is dropped, and the others still get their step.
            tween.End();
            Log::Error("Tween on {}: exception: {}", GetObject().Path(), exception.what());
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->over; });
}

} // namespace vetora
