#pragma once

#include "engine/animation/Machine.h"
#include "engine/animation/Puppet.h"

#include <span>

namespace vetora {

/// One visit to a state: how far it has played, and which of its clips have a say. The state and the clips, which are
/// in the machine's order, must outlive it.
class Playhead {
public:
    using Parameters = std::span<const Machine::Parameter>;

    Playhead(const Machine::State& state, std::span<const BoundClip> clips, Parameters parameters, float time);

    /// Follows the parameters in the state's blends. These two answer whether the pose may have changed.
    bool Weigh(Parameters parameters);
    bool Advance(float seconds);

    /// Normalised.
    double Elapsed() const { return time; }
    /// Whether the time `after` has come. In a looping state it comes once in every round, and only for one step.
    bool HasReached(float after) const;
    /// The one with the most weight; none in an empty state.
    const Clip* MainClip() const;

    /// Lays the state's pose over `values`.
    void Sample(Puppet& puppet, Puppet::Values& values);

private:
    struct Part {
        const BoundClip* bound;
        float weight;

        bool operator==(const Part&) const = default;
    };

    void AddParts(const Machine::Motion& motion, float weight, Parameters parameters);
    float ShareOf(const Clip& clip) const;

    const Machine::State* state;
    std::span<const BoundClip> clips;
    std::vector<Part> parts;
    /// Doubles, because a state may play for hours.
    double time;
    double timeBefore;

    /// Kept only for their memory.
    std::vector<Part> formerParts;
    Puppet::Values below;
    Puppet::Values partValues;
};

} // namespace vetora
