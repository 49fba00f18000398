#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/ui/UiComponent.h"

namespace vetora {

class DrawList;

/// Base of what a `Canvas` shows. Graphics are drawn in scene order: an object's in the order of its components, then
/// its children's.
class Graphic : public UiComponent {
public:
    /// Where and how a graphic is to appear in this frame.
    struct Placement {
        /// From the object's space to the world's, which on a screen canvas is the screen.
        Mat4 matrix{1};
        /// The object's rectangle in its own space.
        Box2 bounds;
        /// The graphic's colour times the tints and alphas of the groups above it.
        Color color;
    };

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Whether its rectangle stops fingers, however transparent it is.
    bool IsHitTarget() const { return hit; }
    void SetHitTarget(bool isTarget) { hit = isTarget; }

    /// Appends its triangles. The list has no settings but its clip. The canvas skips what is wholly transparent.
    virtual void Draw(DrawList& list, const Placement& placement) = 0;
    /// The size it would like within `maxWidth`. Asked in every frame while its `Rect` fits to it, so keep it cheap.
    virtual Vec2 PreferredSize(float /*maxWidth*/) { return {}; }

protected:
    Graphic() : UiComponent(Role::graphic) {}

    Color color;
    bool hit = false;

    VETORA_FIELDS(Component, color, hit)
};

} // namespace vetora
