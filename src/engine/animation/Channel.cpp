/*
 * Ties one track to a live object and carries its value in and out as a `Vec4`. The constructor
 * settles once whether that value is a field inside a component or a property of the object, and
 * later reads and writes use the result without looking up names again. Both test the owner first,
 * since the raw field pointer is only good while its component lives.
 */
#include "engine/animation/Channel.h"

#include "engine/scene/ComponentRegistry.h"

namespace vetora {
namespace {

using Property = Track::Property;

// Gives the address of the field inside the live component, or null if the component's type is not
// registered, has no such field, or has one of another type than wanted. Types are compared by
// address.
void* FindField(Component& component, std::string_view name, const FieldType* wantedType = nullptr) {
    const ComponentType* type = ComponentRegistry::Get().FindType(typeid(component));
    if (!type)
        return nullptr;
    const FieldList fields = type->fieldsOf(component);
    const Field* field = fields.Find(name);
    return field && (!wantedType || field->type == wantedType) ? field->value : nullptr;
}

// Nothing checks the cast, so the channel's `kind` must match the real type of the field.
template <class T>
T& As(void* field) {
    return *static_cast<T*>(field);
}

template <class T>
T& As(const AnyRef& owner) {
    return static_cast<T&>(*owner.Target());
}

} // namespace

// The first component that yields a field becomes the owner. If none does, the object stays the
// owner and `field` stays null.
Channel::Channel(const Track& track, Object& target) : property(track.property), kind(track.kind), owner(&target) {
    for (const auto& component : target.Components()) {
        if (track.component && component->TypeName() == track.component->name) {
            field = FindField(*component, track.field);
        } else if (property == Property::position) {
            // A component with an `at` of its own lays its object out, so the rest position is not a fixed one.
            field = FindField(*component, "at", &TypeOfField<Vec2>());
            if (field) {
                // From here on the channel acts as a plain field of two numbers: a position of 3,
                // 4, 5 is written as 3, 4 and the last number is dropped.
                property = Property::field;
                kind = ValueKind::vector2;
            }
        }
        if (field) {
            owner = AnyRef(component.get());
            return;
        }
    }
}

// `kind` need not be compared, as the same field has the same type. Two position tracks that were
// both diverted to one `at` are equal as well.
bool Channel::operator==(const Channel& other) const {
    return property == other.property && field == other.field && owner.Target() == other.owner.Target();
}

Vec4 Channel::Read() const {
    if (!owner)
        return {};
    switch (property) {
    case Property::position: return {As<Object>(owner).LocalPosition(), 0};
    case Property::scale: return {As<Object>(owner).LocalScale(), 0};
    case Property::active: return {As<Object>(owner).IsActiveSelf() ? 1 : 0, 0, 0, 0};
    case Property::rotation: return {As<Object>(owner).LocalEuler(), 0};
    // `enabled` is read like any other field, but `Write` sets it through `SetEnabled`.
    case Property::enabled:
    case Property::field: break;
    }
    return ReadField();
}

void Channel::Write(Vec4 value, unsigned axes) const {
    if (!owner)
        return;
    // Bit 0 stands for x, bit 1 for y and so on. With `axes` at 2, writing 9, 5, 9 over a position
    // of 1, 2, 3 gives 1, 5, 3.
    if (!IsRotation()) {
        const Vec4 present = Read();
        for (int axis = 0; axis < 4; ++axis)
            if (!(axes & 1U << axis))
                value[axis] = present[axis];
    }
    switch (property) {
    case Property::position: As<Object>(owner).SetLocalPosition(Vec3(value)); break;
    case Property::rotation: As<Object>(owner).SetLocalEuler(Vec3(value)); break;
    case Property::scale: As<Object>(owner).SetLocalScale(Vec3(value)); break;
    // A blend can arrive with a value between off and on; 0.5 already counts as on, and 0.4 as
    // off.
    case Property::active: As<Object>(owner).SetActive(value.x >= 0.5F); break;
    case Property::enabled: As<Component>(owner).SetEnabled(value.x >= 0.5F); break;
    case Property::field: WriteField(value); break;
    }
}

Vec4 Channel::ReadField() const {
    switch (kind) {
    case ValueKind::flag: return {As<bool>(field) ? 1 : 0, 0, 0, 0};
    case ValueKind::whole: return {As<int>(field), 0, 0, 0};
    case ValueKind::number: return {As<float>(field), 0, 0, 0};
    case ValueKind::vector2: return {As<Vec2>(field), 0, 0};
    case ValueKind::vector3: return {As<Vec3>(field), 0};
    case ValueKind::vector4: return As<Vec4>(field);
    case ValueKind::color: break;
    }
    const Color color = As<Color>(field);
    return {color.r, color.g, color.b, color.a};
}

// Writes straight into the component's memory and calls nothing on the component. Blended values
// are fitted to the type: a whole number of 2.6 is stored as 3, and a flag is set from 0.5 up.
void Channel::WriteField(Vec4 value) const {
    switch (kind) {
    case ValueKind::flag: As<bool>(field) = value.x >= 0.5F; break;
    case ValueKind::whole: As<int>(field) = RoundToInt(value.x); break;
    case ValueKind::number: As<float>(field) = value.x; break;
    case ValueKind::vector2: As<Vec2>(field) = Vec2(value); break;
    case ValueKind::vector3: As<Vec3>(field) = Vec3(value); break;
    case ValueKind::vector4: As<Vec4>(field) = value; break;
    case ValueKind::color: As<Color>(field) = {value.r, value.g, value.b, value.a}; break;
    }
}

} // namespace vetora
