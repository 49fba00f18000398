#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/StateBehaviour.h"

namespace vetora {

/// One layer of a machine as one animator runs it. All that it is made from must outlive it.
///
/// A state is left and the next entered in one moment; a cross-fade only softens the picture. Behaviours may call
/// `Play` and `Restart`, which then overrule whatever the layer was doing.
class LayerRun {
public:
    LayerRun(const Machine::Layer& layer, std::span<const BoundClip> clips, std::vector<Machine::Parameter>& parameters,
             Animator& animator);

    /// Back to before the first state was entered, telling no behaviour.
    void Restart();
    /// False if there is no such state. Unless `now`, it is entered in the next step.
    bool Play(std::string_view stateName, float normalizedTime, bool now);
    /// Takes at most one transition.
    void Step(float seconds);

    StateInfo Current() const;
    const Clip* CurrentClip() const { return visits.back().playhead.MainClip(); }

    bool HasPoseChanged() const { return poseChanged; }
    /// Lays the layer's pose over `values`.
    void Sample(Puppet& puppet, Puppet::Values& values);

private:
    using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&);

    struct Visit {
        Playhead playhead;
        float fadeLength = 0;
        float faded = 0;

        bool IsFadedIn() const { return faded >= fadeLength; }
    };

    void Advance(float seconds);
    const Machine::Transition* FindTransition() const;
    bool IsOpen(const Machine::Transition& transition) const;
    /// These three answer false if a behaviour has overruled them.
    bool Exit();
    bool Enter();
    bool Notify(Hook hook);
    void Begin(std::size_t nextState, float normalizedTime, float fade);

    const Machine::Layer& layer;
    std::span<const BoundClip> clips;
    std::vector<Machine::Parameter>& parameters;
    Animator& animator;
    /// For each state.
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours;

    std::size_t state = 0;
    bool entered = false;
    /// The last is the current state's; those before it are fading out.
    std::vector<Visit> visits;
    /// Counts the states begun, which is how a change made by a behaviour is noticed.
    unsigned begun = 0;
    int nesting = 0;
    bool poseChanged = true;

    /// Kept only for their memory.
    Puppet::Values below;
    Puppet::Values visitValues;
};

} // namespace vetora
