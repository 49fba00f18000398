/*
 * Plays one state by flattening its tree of blends into a list of weighted clips, which share one
 * normalised time. `Weigh` rebuilds the list from the parameters, `Advance` moves the time, and
 * `Sample` mixes the poses. `HasReached` looks at the stretch between `timeBefore` and `time`, so
 * it speaks only of the latest `Advance`.
 */
#include "engine/animation/Playhead.h"

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

/// A parameter that misses a branch's value only by rounding plays that branch alone.
constexpr float leastWeight = 1e-4F;

} // namespace

Playhead::Playhead(const Machine::State& state, std::span<const BoundClip> clips, Parameters parameters, float time)
    : state(&state), clips(clips), time(time), timeBefore(time) {
    AddParts(state.motion, 1, parameters);
}

bool Playhead::Weigh(Parameters parameters) {
    if (state->motion.branches.empty())
        return false;
    // The old list is set aside for the comparison below, and both vectors keep their storage.
    formerParts.swap(parts);
    parts.clear();
    AddParts(state->motion, 1, parameters);
    return parts != formerParts;
}

void Playhead::AddParts(const Machine::Motion& motion, float weight, Parameters parameters) {
    // What is dropped here is not shared out again; `Sample` makes up for it by dividing by the
    // total.
    if (weight < leastWeight)
        return;
    if (motion.clip)
        parts.push_back({&clips[*motion.clip], weight});
    if (motion.branches.empty())
        return;

    const float value = parameters[motion.parameter].value;
    // Finds the first branch above the value. With thresholds 0, 1 and 3, a value of 2 lies
    // between the last two and gives each half of the weight. Below 0, or from 3 on, the outermost
    // branch plays alone.
    const auto above = std::ranges::upper_bound(motion.branches, value, {}, &Machine::Motion::threshold);
    if (above == motion.branches.begin() || above == motion.branches.end()) {
        AddParts(above == motion.branches.end() ? motion.branches.back() : *above, weight, parameters);
        return;
    }
    const Machine::Motion& lower = *(above - 1);
    const float share = InverseLerp(lower.threshold, above->threshold, value);
    AddParts(lower, weight * (1 - share), parameters);
    AddParts(*above, weight * share, parameters);
}

bool Playhead::Advance(float seconds) {
    // Blended clips share one normalised time, so that their steps fall together.
    float length = parts.empty() ? 1 : 0;
    bool moves = false;
    for (const auto& [bound, weight] : parts) {
        // The weighted mean of the lengths: 1 s at 0.25 and 2 s at 0.75 make 1.75 s, so a step of
        // 0.35 s at speed 1 adds 0.2. An empty state counts as 1 s long.
        length += bound->clip->Length() * weight;
        // Uses the time before the step, so the step that carries a clip past its end still counts
        // as a change.
        moves = moves || (!bound->clip->IsStill() && (bound->clip->IsLooping() || time < 1));
    }
    timeBefore = time;
    time += seconds * state->speed / length;
    return moves && time != timeBefore;
}

bool Playhead::HasReached(float after) const {
    const Clip* clip = MainClip();
    if (time < after || !clip || !clip->IsLooping())
        return time >= after;
    // The first test is for the first arrival, even if the visit began exactly at `after`. Later
    // rounds show as a whole number crossed: with `after` 0.25, a step from 1.1 to 1.3 goes from
    // 0.85 to 1.05 and counts, while 1.3 to 1.5 does not.
    return timeBefore <= after || std::floor(time - after) > std::floor(timeBefore - after);
}

const Clip* Playhead::MainClip() const {
    // Of equal weights the first part wins, which is the one with the lower threshold.
    return parts.empty() ? nullptr : std::ranges::max(parts, {}, &Part::weight).bound->clip.get();
}

float Playhead::ShareOf(const Clip& clip) const {
    const auto share = static_cast<float>(clip.IsLooping() ? time - std::floor(time) : Clamp(time, 0.0, 1.0));
    return state->reverse ? 1 - share : share;
}

void Playhead::Sample(Puppet& puppet, Puppet::Values& values) {
    // Each part must be laid over the same pose from below. Otherwise a relative track would add
    // to what the part before it had done.
    if (parts.size() > 1)
        below = values;
    float total = 0;
    for (const auto& [bound, weight] : parts) {
        if (total == 0) {
            puppet.Sample(*bound, ShareOf(*bound->clip), values);
        } else {
            partValues = below;
            puppet.Sample(*bound, ShareOf(*bound->clip), partValues);
            // A running mean: weights of 0.2, 0.3 and 0.5 mix the second part in at 0.6 and the
            // third at 0.5, which leaves each with its own share.
            puppet.Mix(values, partValues, weight / (total + weight));
        }
        total += weight;
    }
}

} // namespace vetora
