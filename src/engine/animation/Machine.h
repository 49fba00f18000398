#pragma once

#include "engine/content/Asset.h"

#include <optional>

namespace vetora {

class Clip;
class StateBehaviour;

/// The states and transitions that an `Animator` runs. Everything refers to everything else by its index.
/// See docs/formats/animation.md.
struct Machine {
    static constexpr std::string_view assetKind = "machine";
    /// Throws `ContentError`.
    static std::shared_ptr<Machine> Load(Resources& resources, const std::string& name);

    struct Parameter {
        std::string name;
        /// Flags and triggers are 0 or 1.
        float value = 0;
        bool isTrigger = false;
    };
    struct Condition {
        enum class Test { equal, different, less, greater };

        std::size_t parameter = 0;
        Test test = Test::different;
        float value = 0;

        bool Holds(float actual) const;
    };
    struct Transition {
        std::size_t target = 0;
        std::vector<Condition> conditions;
        /// A normalised time.
        std::optional<float> after;
        float fade = 0;
        /// Whether a transition from any state may also leave its own target.
        bool again = false;
    };
    /// A clip, or a blend of its branches by a parameter, or with neither nothing at all.
    struct Motion {
        std::optional<std::size_t> clip;
        std::size_t parameter = 0;
        std::vector<Motion> branches;
        /// As a branch: the parameter's value at which it plays alone.
        float threshold = 0;
    };
    struct State {
        std::string name;
        Motion motion;
        float speed = 1;
        bool reverse = false;
        std::vector<Node> behaviours;
        std::vector<Transition> transitions;
    };
    struct Layer {
        /// The first is where the layer starts.
        std::vector<State> states;
        std::vector<Transition> fromAnyState;

        std::optional<std::size_t> FindState(std::string_view name) const;
    };

    /// Throws `ContentError` for a line that is no registered behaviour or does not fit its fields.
    static std::shared_ptr<StateBehaviour> MakeBehaviour(const Node& line);
    /// The clip of the same short name in the first of `folders` that has one, and else the one that the machine names.
    /// Throws if there is neither.
    std::shared_ptr<Clip> LoadClip(std::size_t index, const std::vector<std::string>& folders) const;

    std::vector<Parameter> parameters;
    std::vector<std::string> clipNames;
    /// Each is laid over those before it.
    std::vector<Layer> layers;
};

} // namespace vetora
