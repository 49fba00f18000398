#pragma once

#include "engine/scene/Link.h"

namespace vetora {

struct OfferedAction;

/// A call that content sets up, such as what a button does: `Target.Action(argument)`. The argument is optional, and
/// without a target the nearest object upwards that offers the action gets it. Actions are declared in the
/// `ComponentRegistry`. An empty binding, or one whose target has been destroyed, does nothing.
class Binding {
public:
    Binding() = default;
    /// Throws `std::runtime_error` if there is no such target or action, or the argument does not fit.
    Binding(Object& origin, std::string_view text);

    void Invoke() const;
    explicit operator bool() const { return static_cast<bool>(target); }

private:
    friend class FieldTypeOf<Binding>;

    Ref<Component> target;
    const OfferedAction* action = nullptr;
    std::string argument;
};

template <>
class FieldTypeOf<Binding> final : public CopyableFieldType<Binding, LinkType> {
public:
    void Resolve(void* value, Object& origin, std::string_view text) const override {
        Value(value) = text == "none" ? Binding() : Binding(origin, text);
    }
    AnyRef& TargetOf(void* value) const override { return Value(value).target; }
};

} // namespace vetora
