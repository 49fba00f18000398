#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vetora {

class Clip;
class Puppet;
struct Machine;

/// Runs a state machine that poses its object, on screen or off. What no current state animates is at rest, which is
/// how it was when this was created. Switching the object off sends the machine back to its start and keeps the
/// parameters; disabling only this component pauses it.
///
/// Its first step, of no length, is taken when it starts. Without a machine it does nothing and all parameters are 0.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    /// All parameters lie in one store of numbers. Any name can be set and read back, declared or not, and also while
    /// the object is off. A trigger is a flag that the transition which uses it clears.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    const Asset<Machine>& GetMachine() const { return machine; }
    /// Also rebinds.
    void SetMachine(Asset<Machine> newMachine);
    /// Returns the parameters to their defaults and the machine to its start, with new behaviours and no exit, and
    /// looks for the clips' targets again.
    void Rebind();

    /// Goes to the state in the first layer that has it, at once and with no fade; if this is not running, it will
    /// start there. An unknown name is logged as an error.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Advances as a frame does. Does nothing while the object is off, or from inside this animator's own step.
    void Step(float seconds);

    /// Of the first layer. A state is current from the start of the fade into it.
    StateInfo CurrentState() const;
    /// The clip with the most weight in the current state, if it has any.
    const Clip* CurrentClip() const;

private:
    struct Run;

    void CheckContent() const override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override { Step(0); }
    void OnAnimate() override;
    void OnDisabled() override;

    /// Makes the run when it is first needed. None without a machine.
    std::shared_ptr<Run> Prepare();
    void ShowPose();

    Asset<Machine> machine;
    /// Folders whose clips stand in for the machine's of the same short name; the first that has one wins.
    std::vector<std::string> clips;
    float speed = 1;

    /// Outlives the runs, so that the rest pose does.
    std::unique_ptr<Puppet> puppet;
    /// Shared with the calls in progress, under which a behaviour may replace it.
    std::shared_ptr<Run> run;
    bool stepping = false;

    VETORA_FIELDS(Component, machine, clips, speed)
};

} // namespace vetora
