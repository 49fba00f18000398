/*
 * Loads a state machine and turns the names and indices inside it into things that can run: a
 * condition's verdict, a state's index, a behaviour, a clip. The parsing is left to `ReadMachine`,
 * which calls `MakeBehaviour` too, there only to check a line.
 */
#include "engine/animation/Machine.h"

#include "engine/animation/Clip.h"
#include "engine/animation/MachineReader.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/content/FieldReader.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

std::shared_ptr<Machine> Machine::Load(Resources& resources, const std::string& name) {
    return std::make_shared<Machine>(ReadMachine(resources.ReadNode(name, assetKind)));
}

bool Machine::Condition::Holds(float actual) const {
    switch (test) {
    case Test::equal: return actual == value;
    case Test::different: return actual != value;
    case Test::less: return actual < value;
    case Test::greater: break;
    }
    return actual > value;
}

std::optional<std::size_t> Machine::Layer::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return i;
    return std::nullopt;
}

std::shared_ptr<StateBehaviour> Machine::MakeBehaviour(const Node& line) {
    const BehaviourMaker make = ComponentRegistry::Get().FindBehaviour(line.keyword);
    if (!make)
        line.Fail("expected blend, to or a behaviour, not \"" + line.keyword + "\"");
    FieldList fields;
    auto behaviour = make(fields);
    FieldReader().Read(line, fields);
    return behaviour;
}

std::shared_ptr<Clip> Machine::LoadClip(std::size_t index, const std::vector<std::string>& folders) const {
    Resources& resources = Resources::Get();
    const std::string& name = clipNames.at(index);
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is kept.
    const std::string shortName = name.substr(name.rfind('/') + 1);
    for (std::string own : folders)
        if (resources.Exists<Clip>(own.append("/").append(shortName)))
            return resources.Load<Clip>(own);
    if (!resources.Exists<Clip>(name))
        throw std::runtime_error("none of the animator's folders has a clip \"" + shortName + "\"");
    return resources.Load<Clip>(name);
}

} // namespace vetora
