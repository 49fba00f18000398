/*
 * Runs one layer: a current state with its behaviours, and a few visits, newest last, that fade
 * over each other. A step enters the state if that is still to be done, moves the playheads, tells
 * the behaviours, and then takes at most one transition by exit, begin and enter. Any hook may
 * begin another state on the way. `begun` counts the beginnings, and a call that finds it changed
 * gives up, since a newer choice has replaced its own.
 */
#include "engine/animation/LayerRun.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace vetora {
namespace {

constexpr std::size_t mostVisits = 4;
constexpr int deepestNesting = 16;

} // namespace

LayerRun::LayerRun(const Machine::Layer& layer, std::span<const BoundClip> clips,
                   std::vector<Machine::Parameter>& parameters, Animator& animator)
    : layer(layer), clips(clips), parameters(parameters), animator(animator) {
    for (const Machine::State& each : layer.states) {
        // Every state gets a list, even an empty one, because `behaviours` is looked up with the
        // index of the state.
        auto& made = behaviours.emplace_back();
        for (const Node& line : each.behaviours)
            made.push_back(Machine::MakeBehaviour(line));
    }
    Restart();
}

// No exit is told. The first state is entered by the next step.
void LayerRun::Restart() {
    Begin(0, 0, 0);
}

// The result says whether the layer has the state, not whether it is the current one afterwards.
bool LayerRun::Play(std::string_view stateName, float normalizedTime, bool now) {
    const auto wanted = layer.FindState(stateName);
    if (!wanted)
        return false;
    // Every hook in progress counts as one level, so states that play each other from their hooks
    // are stopped here.
    if (nesting >= deepestNesting)
        throw std::logic_error("behaviours keep on playing each other's states");
    // If an exit hook has itself begun a state, that later choice stands and this one is dropped.
    if (now && !Exit())
        return true;
    Begin(*wanted, normalizedTime, 0);
    if (now)
        Enter();
    return true;
}

void LayerRun::Step(float seconds) {
    if (!entered && !Enter())
        return;
    Advance(seconds);
    if (!Notify(&StateBehaviour::OnUpdate))
        return;
    const Machine::Transition* transition = FindTransition();
    if (!transition)
        return;
    // Only the triggers of the transition taken are cleared, and before its hooks run, so one that
    // a hook sets again is kept.
    for (const Machine::Condition& condition : transition->conditions)
        if (parameters[condition.parameter].isTrigger)
            parameters[condition.parameter].value = 0;
    if (!Exit())
        return;
    Begin(transition->target, 0, transition->fade);
    Enter();
}

void LayerRun::Advance(float seconds) {
    // `Weigh` must come first in this condition: behind the size test it would be skipped during a
    // fade, and the weights would not follow the parameters.
    poseChanged |= visits.back().playhead.Weigh(parameters) || visits.size() > 1;
    for (Visit& visit : visits) {
        poseChanged |= visit.playhead.Advance(seconds);
        visit.faded += seconds;
    }
    // A visit that has faded in hides all before it, so the newest such one becomes the bottom.
    // `Begin` always leaves at least one visit, so the subtraction cannot wrap.
    for (std::size_t i = visits.size() - 1; i > 0; --i)
        if (visits[i].IsFadedIn()) {
            visits.erase(visits.begin(), visits.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
}

// Transitions from any state go before the state's own, and the first open one wins. One that
// leads to the current state needs `again`, or it could restart that state at every step.
const Machine::Transition* LayerRun::FindTransition() const {
    for (const Machine::Transition& transition : layer.fromAnyState)
        if ((transition.target != state || transition.again) && IsOpen(transition))
            return &transition;
    for (const Machine::Transition& transition : layer.states[state].transitions)
        if (IsOpen(transition))
            return &transition;
    return nullptr;
}

bool LayerRun::IsOpen(const Machine::Transition& transition) const {
    const auto holds = [this](const auto& condition) { return condition.Holds(parameters[condition.parameter].value); };
    // With no conditions this part holds, and only `after` can keep the transition closed.
    return std::ranges::all_of(transition.conditions, holds) &&
           (!transition.after || visits.back().playhead.HasReached(*transition.after));
}

// `entered` is cleared before the hooks run, so a state played from `OnExit` does not make the old
// one exit twice.
bool LayerRun::Exit() {
    return !std::exchange(entered, false) || Notify(&StateBehaviour::OnExit);
}

bool LayerRun::Enter() {
    entered = true;
    return Notify(&StateBehaviour::OnEnter);
}

bool LayerRun::Notify(Hook hook) {
    // A count and not the state's index, which would miss a state that is begun anew.
    const unsigned begunBefore = begun;
    const StateInfo info = Current();
    ++nesting;
    // The loop keeps to the list of the state it started with, even if a hook changes `state`.
    for (const auto& behaviour : behaviours[state]) {
        LogExceptions(info.name, [&] { (*behaviour.*hook)(animator, info); });
        // The game waits for exits, so all of a state's behaviours hear of one, whatever the first of them does.
        if (begun != begunBefore && hook != &StateBehaviour::OnExit)
            break;
    }
    --nesting;
    return begun == begunBefore;
}

void LayerRun::Begin(std::size_t nextState, float normalizedTime, float fade) {
    // Without a fade nothing older can show through, so all earlier visits go. Otherwise only the
    // oldest goes, and only when the list is full.
    if (fade <= 0)
        visits.clear();
    else if (visits.size() == mostVisits)
        visits.erase(visits.begin());
    visits.push_back({Playhead(layer.states[nextState], clips, parameters, normalizedTime), fade});
    state = nextState;
    entered = false;
    poseChanged = true;
    ++begun;
}

StateInfo LayerRun::Current() const {
    return {layer.states[state].name, static_cast<float>(visits.back().playhead.Elapsed())};
}

void LayerRun::Sample(Puppet& puppet, Puppet::Values& values) {
    poseChanged = false;
    // `values` holds what lies under this layer, and the first visit is about to write over it.
    if (visits.size() > 1)
        below = values;
    visits.front().playhead.Sample(puppet, values);
    for (Visit& visit : std::span(visits).subspan(1)) {
        // Each later visit starts from what is under the layer, not from the visit before it, so
        // what only the old state animates fades away with it.
        visitValues = below;
        visit.playhead.Sample(puppet, visitValues);
        // `fadeLength` is above 0 here, as a visit without a fade clears the list and so stands
        // first. After 0.1 of 0.4 seconds the curve is given 0.25.
        puppet.Mix(values, visitValues, SmoothStep(visit.faded / visit.fadeLength));
    }
}

} // namespace vetora
