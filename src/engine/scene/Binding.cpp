/*
 * Turns a piece of content text into a call on a component. The text is split, looked up and
 * checked once at construction, so Invoke has only to see whether the target still exists.
 */
#include "engine/scene/Binding.h"

#include "engine/scene/ComponentRegistry.h"

#include <fmt/core.h>

namespace vetora {

Binding::Binding(Object& origin, std::string_view text) {
    // The argument is cut off first, so that dots inside it do not count: `Door.Open(a.b)` gives
    // the target `Door`, the action `Open` and the argument `a.b`.
    if (const auto bracket = text.find('('); bracket != std::string_view::npos && text.ends_with(')')) {
        argument = text.substr(bracket + 1, text.size() - bracket - 2);
        text = text.substr(0, bracket);
    }
    const auto dot = text.rfind('.');
    const bool hasTarget = dot != std::string_view::npos;
    const std::string_view name = hasTarget ? text.substr(dot + 1) : text;

    Object& first = hasTarget ? FindLinked(origin, text.substr(0, dot)) : origin;
    // A named target is searched alone; without one the search climbs from the origin, and the
    // first match wins.
    for (Object* object = &first; object; object = hasTarget ? nullptr : object->Parent())
        for (const auto& component : object->Components())
            if (const OfferedAction* offered = ComponentRegistry::Get().FindAction(*component, name)) {
                offered->checkArgument(argument);
                action = offered;
                target = component.get();
                return;
            }
    throw std::runtime_error(
        fmt::format("nothing on {}{} offers the action \"{}\"", first.Path(), hasTarget ? "" : " or above it", name));
}

void Binding::Invoke() const {
    if (target)
        action->invoke(*target, argument);
}

} // namespace vetora
