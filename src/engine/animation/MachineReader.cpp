/*
 * Turns the node tree of a machine into a `Machine`, replacing each name of a state, parameter or
 * clip by its index. The parameters are read first, then the layer made of the description's own
 * lines, then each "layer" below it. Within a layer the state names are gathered before their
 * contents, so that every lookup finds its list ready. The results build up in the reader's own
 * members, and one reader serves for one description.
 */
#include "engine/animation/MachineReader.h"

#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vetora {
namespace {

bool IsParameter(const Node& line) {
    return line.keyword == "bool" || line.keyword == "int" || line.keyword == "float" || line.keyword == "trigger";
}

// `most` is how many values are allowed, so `values[most]` is the first one too many: with 2
// allowed, the third is named.
void LimitValues(const Node& line, std::size_t most) {
    if (line.values.size() > most)
        line.Fail(line.keyword + " has no use for \"" + line.values[most] + "\"");
}

float ReadAmount(const Node& line, std::string_view key, float fallback) {
    const float amount = line.Get(key, fallback);
    // NaN is not below 0, so it takes the second test to refuse it.
    if (amount < 0 || !std::isfinite(amount))
        line.Fail(std::string(key) + " must be finite and not negative");
    return amount;
}

class MachineReader {
public:
    Machine Read(const Node& description) {
        description.AllowOnly({"fade"});
        // Parameters may stand anywhere in the description, but `ParameterIndex` knows just those
        // already read. Hence this pass before any layer.
        for (const Node& line : description.children)
            if (IsParameter(line))
                ReadParameter(line);
        const float fade = ReadAmount(description, "fade", 0);
        ReadLayer(description, fade);
        for (const Node& line : description.children)
            if (line.keyword == "layer") {
                line.AllowOnly({"fade"});
                ReadLayer(line, ReadAmount(line, "fade", fade));
            }
        // `machine` is a member, so a plain return would copy it. The move leaves the reader used
        // up.
        return std::move(machine);
    }

private:
    using Test = Machine::Condition::Test;

    void ReadParameter(const Node& line) {
        Machine::Parameter parameter{.name = line.Value(0), .isTrigger = line.keyword == "trigger"};
        line.AllowOnly({});
        // A trigger has a name alone and so starts at 0; the others may add a starting value.
        LimitValues(line, parameter.isTrigger ? 1 : 2);
        if (std::ranges::count(machine.parameters, parameter.name, &Machine::Parameter::name) > 0)
            line.Fail("there are two parameters named " + parameter.name);
        // Every value ends up in a float, which holds an int exactly only up to 16777216 either
        // way from 0.
        if (line.values.size() > 1 && line.keyword == "bool")
            parameter.value = line.Value<bool>(1) ? 1 : 0;
        else if (line.values.size() > 1)
            parameter.value = line.keyword == "int" ? static_cast<float>(line.Value<int>(1)) : line.Value<float>(1);
        machine.parameters.push_back(std::move(parameter));
    }

    void ReadLayer(const Node& description, float fade) {
        LimitValues(description, 1);
        // Must be set before any transition is read, because `ReadTransition` falls back on it.
        layerFade = fade;
        // The reference holds because no layer is added until this one is done. `ReadTransition`
        // counts on that too when it takes the last layer for the current one.
        Machine::Layer& layer = machine.layers.emplace_back();
        // Transitions may lead to states further down.
        for (const Node& line : description.children)
            if (line.keyword == "state") {
                // `FindState` stops at the first match, so a second state of the same name could
                // never be reached.
                if (layer.FindState(line.Value(0)))
                    line.Fail("there are two states named " + line.Value(0));
                layer.states.push_back({.name = line.Value(0)});
            }
        if (layer.states.empty())
            description.Fail(description.keyword + " needs a state");

        // The states were added in the order of their lines, so one iterator can walk beside the
        // second pass. The vector no longer grows, which keeps the iterator and the references to
        // states valid.
        auto state = layer.states.begin();
        // In the main description, layers and parameters are passed over because `Read` deals with
        // them. Inside a layer the same lines are errors.
        for (const Node& line : description.children)
            if (line.keyword == "state")
                ReadState(line, *state++);
            else if (line.keyword == "any")
                ReadAny(line, layer);
            else if (description.keyword == "layer" || (line.keyword != "layer" && !IsParameter(line)))
                line.Fail(description.keyword + " has no use for \"" + line.keyword + "\"");
    }

    void ReadState(const Node& description, Machine::State& state) {
        description.AllowOnly({"speed", "reverse"});
        state.motion = ReadMotion(description);
        state.speed = ReadAmount(description, "speed", 1);
        state.reverse = description.Get("reverse", false);
        // A "blend" line is skipped here, having been used by `ReadMotion`. Whatever is neither
        // that nor a transition must be a behaviour.
        for (const Node& line : description.children)
            if (line.keyword == "to") {
                state.transitions.push_back(ReadTransition(line));
            } else if (line.keyword != "blend") {
                // The instance is dropped at once: making it only proves that the line fits, so
                // that a mistake shows on loading. The line itself is kept, to make instances from
                // later.
                Machine::MakeBehaviour(line);
                state.behaviours.push_back(line);
            }
    }

    void ReadAny(const Node& description, Machine::Layer& layer) {
        description.AllowOnly({});
        LimitValues(description, 0);
        for (const Node& line : description.children) {
            // The first value is the target and the second must be "when", which `ReadTransition`
            // checks. A transition with nothing but `after` is therefore refused here.
            if (line.keyword != "to" || line.values.size() < 2)
                line.Fail("below any, each line is a transition with a condition");
            layer.fromAnyState.push_back(ReadTransition(line));
        }
    }

    /// A state and a branch alike have a clip as their second value, or a blend below them.
    Machine::Motion ReadMotion(const Node& line) {
        LimitValues(line, 2);
        const bool hasClip = line.values.size() > 1;
        // Beside a clip no blend is allowed, and without one a single blend.
        if (std::ranges::count(line.children, "blend", &Node::keyword) > (hasClip ? 0 : 1))
            line.Fail("only one clip or one blend can play here");
        if (hasClip)
            return {.clip = ClipIndex(line, line.values[1])};
        const Node* blend = line.FindChild("blend");
        // With neither clip nor blend the motion is empty. That is fine for a state, but
        // `ReadBlend` refuses it in a branch.
        return blend ? ReadBlend(*blend) : Machine::Motion{};
    }

    // Calls itself through `ReadMotion` when a branch holds a further blend, which may follow
    // another parameter.
    Machine::Motion ReadBlend(const Node& description) {
        description.AllowOnly({});
        LimitValues(description, 1);
        Machine::Motion blend{.parameter = ParameterIndex(description, description.Value(0))};
        for (const Node& line : description.children) {
            line.AllowOnly({});
            Machine::Motion branch = ReadMotion(line);
            // `ReadMotion` looks only for blends among the lines below, so the exact count here is
            // what catches stray ones.
            const bool playsOneThing = branch.clip ? line.children.empty() : line.children.size() == 1;
            if (line.keyword != "at" || !playsOneThing || (!branch.clip && branch.branches.empty()))
                line.Fail("a branch is \"at VALUE\" with a clip, or with a blend below it");
            branch.threshold = line.Value<float>(0);
            // `Playhead` finds a value's two neighbours by binary search and interpolates over the
            // gap between them. Falling thresholds would break the search, and equal ones would
            // leave a gap of zero.
            if (!blend.branches.empty() && branch.threshold <= blend.branches.back().threshold)
                line.Fail("the values of a blend's branches must rise");
            blend.branches.push_back(std::move(branch));
        }
        // `Playhead` takes a motion without branches for one that has no blend.
        if (blend.branches.empty())
            description.Fail("a blend needs a branch");
        return blend;
    }

    Machine::Transition ReadTransition(const Node& line) const {
        line.AllowOnly({"after", "fade", "again"});
        if (!line.children.empty())
            line.children.front().Fail("a transition has no lines below it");
        const auto target = machine.layers.back().FindState(line.Value(0));
        if (!target)
            line.Fail("this layer has no state \"" + line.Value(0) + "\"");
        Machine::Transition transition{
            .target = *target, .fade = ReadAmount(line, "fade", layerFade), .again = line.Get("again", false)};
        // Left unset unless given, so that `after` with 0 stays different from no `after` at all.
        if (line.Find("after"))
            transition.after = ReadAmount(line, "after", 0);

        // Each round takes a joining word and the condition up to the next "and". For "run when
        // grounded and speed > 2" the first round reads "grounded", and the second, starting at
        // "and", reads "speed > 2".
        for (auto word = line.values.begin() + 1; word != line.values.end();) {
            if (*word != (transition.conditions.empty() ? "when" : "and"))
                line.Fail("expected \"when\" before the conditions, not \"" + *word + "\"");
            // If the joining word is the last, the range is empty, and `ReadCondition` refuses it.
            const auto end = std::find(word + 1, line.values.end(), "and");
            transition.conditions.push_back(ReadCondition(line, {word + 1, end}));
            word = end;
        }
        return transition;
    }

    Machine::Condition ReadCondition(const Node& line, std::span<const std::string> words) const {
        // A parameter by itself means "not 0", and "not" before it means "is 0". This suits flags
        // and triggers, but a number works too: -1 counts as set.
        if (words.size() == 1)
            return {ParameterIndex(line, words[0]), Test::different, 0};
        if (words.size() == 2 && words[0] == "not")
            return {ParameterIndex(line, words[1]), Test::equal, 0};
        constexpr std::pair<std::string_view, Test> tests[] = {
            {"==", Test::equal}, {"!=", Test::different}, {"<", Test::less}, {">", Test::greater}};
        for (const auto& [sign, test] : tests)
            if (words.size() == 3 && words[1] == sign)
                return {ParameterIndex(line, words[0]), test, line.Parse<float>(words[2])};
        line.Fail("a condition is a parameter, \"not\" and a parameter, or a comparison with ==, !=, < or >");
    }

    std::size_t ParameterIndex(const Node& line, const std::string& name) const {
        const auto found = std::ranges::find(machine.parameters, name, &Machine::Parameter::name);
        if (found == machine.parameters.end())
            line.Fail("there is no parameter \"" + name + "\"");
        return static_cast<std::size_t>(found - machine.parameters.begin());
    }

    std::size_t ClipIndex(const Node& line, const std::string& name) {
        if (!name.starts_with("*/") && !Resources::Get().Exists<Clip>(name))
            line.Fail("there is no clip \"" + name + "\"");
        std::vector<std::string>& names = machine.clipNames;
        // For a new name the search ends at the end of the list, and that index is just where the
        // name is then added.
        const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
        if (index == names.size())
            names.push_back(name);
        return index;
    }

    Machine machine;
    float layerFade = 0;
};

} // namespace

Machine ReadMachine(const Node& description) {
    return MachineReader().Read(description);
}

} // namespace vetora
