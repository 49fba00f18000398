/*
 * Looks up what content names and gives component types their place in the running order. Types
 * are kept by name, and a second index by class points to the same entries. Types must be added
 * before SetOrder names them.
 */
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void ComponentRegistry::SetOrder(const std::vector<std::string_view>& first,
                                 const std::vector<std::string_view>& last) {
    // Three names in `first` get -3, -2 and -1, and two in `last` get 1 and 2, around the default
    // of 0. A type in both ends up with its number from `last`.
    const auto number = [this](const std::vector<std::string_view>& names, int order) {
        for (const std::string_view name : names) {
            const auto type = types.find(name);
            if (type == types.end())
                throw std::logic_error("the order names the unknown component " + std::string(name));
            type->second.order = order++;
        }
    };
    number(first, -static_cast<int>(first.size()));
    number(last, 1);
}

const ComponentType* ComponentRegistry::FindType(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

const ComponentType* ComponentRegistry::FindType(const std::type_info& type) const {
    const auto found = typesByClass.find(type);
    return found == typesByClass.end() ? nullptr : found->second;
}

const OfferedAction* ComponentRegistry::FindAction(const Component& component, std::string_view name) const {
    // Several classes may offer the same name; among the actions that fit the component, the first
    // added wins.
    for (const OfferedAction& action : actions)
        if (action.name == name && action.isOfferedBy(component))
            return &action;
    return nullptr;
}

BehaviourMaker ComponentRegistry::FindBehaviour(std::string_view name) const {
    const auto found = behaviours.find(name);
    return found == behaviours.end() ? nullptr : found->second;
}

void ComponentRegistry::RequireNoArgument(std::string_view text) {
    if (!text.empty())
        throw ParseError(text, "expected: the action takes no argument");
}

void ComponentRegistry::AddType(const std::type_info& info, ComponentType type) {
    const std::string name = type.name;
    const auto [added, isNew] = types.emplace(name, std::move(type));
    if (!isNew)
        throw std::logic_error("two components are named " + name);
    // The address stays valid, since a `std::map` does not move its elements when others are
    // added.
    typesByClass[info] = &added->second;
}

} // namespace vetora
