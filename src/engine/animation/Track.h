#pragma once

#include "engine/animation/Curve.h"
#include "engine/content/Node.h"

namespace vetora {

class Object;
struct ComponentType;

/// One line of a clip: how one property of one object changes.
struct Track {
    enum class Property { position, rotation, scale, active, enabled, field };
    /// What the track's value does to the one that the rest pose, or the tracks before, gave.
    enum class Effect { replace, add, multiply };
    /// `hop` mirrors the lower half of the sine wave upwards, and `lift` leaves it out.
    VETORA_NESTED_ENUM(Wave, sine, hop, lift);

    /// Throws `ContentError`. Times are read against the clip's `length`.
    static Track Read(const Node& line, float length, Ease ease);

    /// At a share of the clip from 0 to 1. A track of one axis gives its value in every component.
    Vec4 At(float share) const;
    bool IsStill() const { return keys.Keys().size() <= 1 && amplitude == Vec4{}; }
    /// None if the object, or the component on it, is not there.
    Object* FindTarget(Object& animated) const;
    std::string DescribeMissingTarget(const Object& animated) const;

    SourceLine source;
    std::string target;
    bool optional = false;
    Property property = Property::position;
    const ComponentType* component = nullptr;
    std::string field;
    ValueKind kind = ValueKind::vector3;
    /// Bit n is set if component n of the value is animated.
    unsigned axes = 0;
    bool singleAxis = false;
    Effect effect = Effect::replace;

    Curve keys;
    Vec4 amplitude{};
    Wave wave = Wave::sine;
    float cycles = 1;
    float phase = 0;
};

} // namespace vetora
