/*
 * Sorts an object's UI components by role into typed pointers, and derives from them whether the
 * object is hidden and which rectangle it has. The pointers are borrowed from the object, so an
 * `Element` is meant for use on the spot and not for keeping.
 */
#include "engine/ui/Element.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

#include <glm/common.hpp>

namespace vetora {

Element::Element(const Object& object) {
    using Role = UiComponent::Role;
    for (const auto& component : object.Components()) {
        auto* part = dynamic_cast<UiComponent*>(component.get());
        if (!part || (!part->IsEnabled() && part->GetRole() != Role::rect && part->GetRole() != Role::canvas))
            continue;
        // The role alone picks the cast, so a class must hand its base the role that matches its
        // type. Where several parts share a role, the last one wins.
        switch (part->GetRole()) {
        case Role::rect: rect = static_cast<Rect*>(part); break;
        case Role::canvas: canvas = static_cast<Canvas*>(part); break;
        case Role::group: group = static_cast<Group*>(part); break;
        case Role::clipRect: clip = static_cast<ClipRect*>(part); break;
        case Role::control: control = static_cast<Control*>(part); break;
        case Role::layout: layout = static_cast<Layout*>(part); break;
        case Role::graphic: graphic = static_cast<Graphic*>(part); break;
        case Role::hitArea: break;
        }
    }
}

bool Element::IsHidden() const {
    return group && group->Alpha() <= 0;
}

Box2 Element::BoundsBelow(const Box2& parentBounds) const {
    if (canvas)
        return canvas->Bounds();
    return rect ? rect->BoundsBelow(parentBounds) : parentBounds;
}

Box2 Transformed(const Box2& box, const Mat4& matrix) {
    const Vec2 center(matrix * Vec4(box.Center(), 0, 1));
    const Vec2 half = box.Size() * 0.5F;
    // Adds up how far a corner can reach along each axis. A 4 by 2 box turned by 90 degrees has
    // half (2, 1) and reach (0, 2) + (1, 0) = (1, 2).
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

} // namespace vetora
