#pragma once

#include "engine/base/Fields.h"

namespace vetora {

class Animator;

/// What an `Animator` tells of one of its states.
struct StateInfo {
    /// Good for as long as the machine is.
    std::string_view name;
    /// How many times the state has played through since it was entered. It grows past 1, looping or not.
    float normalizedTime = 0;
};

/// Game code on a state of a machine. Each animator has its own instance for each line that names it.
/// List its settings with `VETORA_FIELDS(StateBehaviour, ...)` and register it with `ComponentRegistry::AddBehaviour`.
///
/// A behaviour may do anything to the animator and its object. An exception is logged, and the machine goes on.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// In every step, after the time has advanced and before the transitions are tried.
    virtual void OnUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// Before the next state is entered. Not when the animator is rebound, switched off or destroyed.
    virtual void OnExit(Animator& /*animator*/, const StateInfo& /*state*/) {}

    template <class List>
    void ListFields(List& /*fieldList*/) {}
};

} // namespace vetora
