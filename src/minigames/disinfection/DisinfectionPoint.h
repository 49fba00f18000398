#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

#include <string>

namespace vetora {

/// One spot of a disinfection, dabbed once: its collider goes off, its animation plays and its mark shows.
class DisinfectionPoint final : public Component {
public:
    /// Shown once it is dabbed.
    Ref<Object> spot;
    Ref<ClipPlayer> pointAnimation;
    /// The clip that takes the mark away at the end.
    std::string removeAnimation;
    /// Its own collider when none is set.
    Ref<Collider> collider;

    VETORA_FIELDS(Component, spot, pointAnimation, removeAnimation, collider)

public:
    bool hit = false;

    /// Ready to be dabbed again; `hit` stays.
    void Reset();
    /// Dabs it when the collider is its own.
    bool Check(const Collider* touched);
    void Remove();
};

} // namespace vetora
