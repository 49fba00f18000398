#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <functional>

namespace vetora {

/// A change over time that code starts:
///
///     pop = &Tween::Scale(badge, Vec3(1.3F), 0.2F).With(Ease::outBack).Then(this, [this] { Settle(); });
///
/// It runs in the animation phase, waits while its target's object is off, and dies with its target. Keep a
/// `Ref<Tween>`, which reads as none once it is over. Unless told, it starts from the value it finds after its delay.
class Tween final : public Trackable {
public:
    static constexpr int forever = -1;

    /// Calls `apply` with the eased progress, which goes from 0 to 1.
    static Tween& Progress(Object& target, float seconds, std::function<void(float)> apply);
    static Tween& Progress(Component& target, float seconds, std::function<void(float)> apply);

    /// These three change the local pose.
    static Tween& Move(Object& target, Vec3 to, float seconds);
    static Tween& Scale(Object& target, Vec3 to, float seconds);
    /// The shorter way round.
    static Tween& Rotate(Object& target, Quat to, float seconds);

    /// For any component that has `GetColor` and `SetColor`.
    template <class T>
    static Tween& Tint(T& target, Color to, float seconds) {
        return Progress(target, seconds, Towards(target, &T::GetColor, &T::SetColor, to));
    }
    /// For any component that has `SetAlpha`.
    template <class T>
    static Tween& Fade(T& target, float from, float to, float seconds) {
        return Progress(target, seconds, [&target, from, to](float t) { target.SetAlpha(Lerp(from, to, t)); });
    }

    /// Leaves the value where it is, and does not complete. Harmless for a tween that is over.
    static void Cancel(const Ref<Tween>& tween);

    Tween& With(Ease newEase);
    /// The progress over the time, in place of an ease. A curve without keys is ignored.
    Tween& With(Curve newCurve);
    Tween& After(float seconds);
    /// Plays that many times in all, or `forever`.
    Tween& Times(int count);
    /// Every second time plays backwards.
    Tween& BackAndForth();
    /// Called once after the last value, unless `owner` has died.
    Tween& Then(const Trackable* owner, std::function<void()> call);

private:
    friend class TweenRunner;

    template <class T, class Get, class Set, class Value>
    static std::function<void(float)> Towards(T& target, Get get, Set set, Value to) {
        return [&target, get, set, to, from = to, started = false](float t) mutable {
            if (!started)
                from = (target.*get)();
            started = true;
            (target.*set)(from * (1 - t) + to * t);
        };
    }

    void Advance(float seconds);
    void End();

    AnyRef target;
    std::function<void(float)> apply;
    float length = 0;
    Ease ease = Ease::linear;
    Curve curve;
    int times = 1;
    bool backAndForth = false;
    AnyRef completionOwner;
    std::function<void()> completion;

    /// Negative during the delay.
    double elapsed = 0;
    bool over = false;
};

/// Holds the tweens of one object, and is added with the first of them.
class TweenRunner final : public Component {
private:
    friend class Tween;

    void OnAnimate() override;

    std::vector<std::unique_ptr<Tween>> tweens;
};

} // namespace vetora
