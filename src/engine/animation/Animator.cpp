/*
 * Poses an object from a state machine by way of a run, which is built from the machine when first
 * needed and dropped on a rebind. A step advances the layers in order; their samples are then laid
 * over the rest pose and handed to the puppet. Behaviours can call back into the animator in the
 * middle of this, so `Play` and `Step` hold a share of the run they began with.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/LayerRun.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace vetora {

struct Animator::Run {
    // The run's own share, so a call in progress keeps its machine even after `SetMachine` has
    // replaced the animator's.
    std::shared_ptr<const Machine> machine;
    /// The machine's own first, then any others that were set.
    std::vector<Machine::Parameter> parameters;
    std::vector<BoundClip> clips;
    std::vector<LayerRun> layers;
    Puppet::Values values;

    void Restart() {
        for (LayerRun& layer : layers)
            layer.Restart();
    }
};

Animator::Animator() : puppet(std::make_unique<Puppet>()) {}

Animator::~Animator() = default;

// Without a machine there is no run to hold the value, and it is dropped. A new name goes to the
// end of the list, because conditions look parameters up by index and the declared ones must keep
// theirs.
void Animator::SetFloat(std::string_view name, float value) {
    if (!Prepare())
        return;
    const auto found = std::ranges::find(run->parameters, name, &Machine::Parameter::name);
    if (found != run->parameters.end())
        found->value = value;
    else
        run->parameters.push_back({std::string(name), value});
}

float Animator::GetFloat(std::string_view name) const {
    if (!machine)
        return 0;
    // Before there is a run the machine's declared values answer, so a read does not have to build
    // one.
    const auto& parameters = run ? run->parameters : machine->parameters;
    const auto found = std::ranges::find(parameters, name, &Machine::Parameter::name);
    return found == parameters.end() ? 0 : found->value;
}

void Animator::SetMachine(Asset<Machine> newMachine) {
    machine = std::move(newMachine);
    Rebind();
}

void Animator::Rebind() {
    // A step that is in progress notices the restart and gives up.
    if (run)
        run->Restart();
    run.reset();
    // With no machine there is nothing to sample, so what the old one posed is put back to rest
    // here.
    if (IsRunning() && !Prepare())
        puppet->Show(puppet->Rest(), Puppet::Released::returnsToRest);
    ShowPose();
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (const auto held = Prepare())
        for (LayerRun& layer : held->layers)
            if (layer.Play(stateName, normalizedTime, IsRunning())) {
                ShowPose();
                return;
            }
    Log::Error("Animator on {} has no state \"{}\"", GetObject().Path(), stateName);
}

void Animator::Step(float seconds) {
    const auto held = Prepare();
    if (!held || stepping)
        return;
    stepping = true;
    // A hook may rebind, switch the object off or destroy it, so this is asked again before each
    // layer. `held` keeps the list alive that the loop walks through. A negative speed steps by 0
    // and never backwards.
    for (LayerRun& layer : held->layers)
        if (run == held && GetObject().IsActive() && !IsDoomed())
            layer.Step(std::max(0.F, seconds * speed));
    stepping = false;
    ShowPose();
}

StateInfo Animator::CurrentState() const {
    if (run)
        return run->layers.front().Current();
    // A new run begins in the first state of each layer, so this is the answer it would give.
    return machine ? StateInfo{machine->layers.front().states.front().name} : StateInfo{};
}

const Clip* Animator::CurrentClip() const {
    return run ? run->layers.front().CurrentClip() : nullptr;
}

void Animator::CheckContent() const {
    for (std::size_t i = 0; machine && i < machine->clipNames.size(); ++i)
        machine->LoadClip(i, clips)->CheckTargets(GetObject());
}

void Animator::OnCreated() {
    Prepare();
}

void Animator::OnEnabled() {
    // It may be drawn before its first step.
    Prepare();
    ShowPose();
}

void Animator::OnAnimate() {
    Step(Time::Delta());
}

void Animator::OnDisabled() {
    // Only the layers go back. The run itself stays, because the parameters live in it.
    if (run && !GetObject().IsActive())
        run->Restart();
}

std::shared_ptr<Animator::Run> Animator::Prepare() {
    if (run || !machine)
        return run;
    const auto made = std::make_shared<Run>();
    made->machine = machine.Share();
    made->parameters = machine->parameters;
    for (std::size_t i = 0; i < machine->clipNames.size(); ++i)
        made->clips.push_back(puppet->Bind(machine->LoadClip(i, clips), GetObject()));
    // The layers get a span over the run's clips, so that list must be complete before the first
    // layer is made and must not grow later.
    for (const Machine::Layer& layer : machine->layers)
        made->layers.emplace_back(layer, made->clips, made->parameters, *this);
    return run = made;
}

void Animator::ShowPose() {
    // Only sampling clears a layer's flag, so a change made while the object is off is still shown
    // once it is back on.
    if (!run || !GetObject().IsActive() || std::ranges::none_of(run->layers, &LayerRun::HasPoseChanged))
        return;
    run->values = puppet->Rest();
    for (LayerRun& layer : run->layers)
        layer.Sample(*puppet, run->values);
    puppet->Show(run->values, Puppet::Released::returnsToRest);
}

} // namespace vetora
