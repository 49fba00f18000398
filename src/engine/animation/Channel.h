#pragma once

#include "engine/animation/Track.h"
#include "engine/base/Ref.h"

namespace vetora {

class Component;

/// One property of one live object, read and written as a `Vec4`. It does nothing once its owner is destroyed.
class Channel {
public:
    /// `target` is what `track` has found.
    Channel(const Track& track, Object& target);

    bool operator==(const Channel& other) const;

    bool IsRotation() const { return property == Track::Property::rotation; }
    /// Whether a write can run hooks.
    bool IsSwitch() const { return property == Track::Property::active || property == Track::Property::enabled; }

    Vec4 Read() const;
    /// Leaves the components alone whose bit in `axes` is not set; but a rotation is always written whole.
    void Write(Vec4 value, unsigned axes) const;

private:
    Vec4 ReadField() const;
    void WriteField(Vec4 value) const;

    Track::Property property;
    ValueKind kind;
    /// The component for its fields, and else the object.
    AnyRef owner;
    void* field = nullptr;
};

} // namespace vetora
