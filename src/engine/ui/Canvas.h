#pragma once

#include "engine/input/HitSource.h"
#include "engine/render/DrawSource.h"
#include "engine/ui/UiComponent.h"

namespace vetora {

/// The root of a tree of rectangles, which it lays out in each frame's layout phase, draws, and offers to fingers.
/// What is switched off or lies in a `Group` at alpha 0 costs nothing. The running ones are in `Roster<Canvas>`.
///
/// A screen canvas covers the screen. It stays at the origin, so that world positions below it are screen positions.
/// A world canvas is a rectangle of `size` around its object, read when looking along +z; it takes no input.
class Canvas final : public UiComponent, public HitSource, public DrawSource {
public:
    VETORA_NESTED_ENUM(Space, screen, world);

    Canvas() : UiComponent(Role::canvas) {}

    Space GetSpace() const { return space; }
    /// Higher is in front.
    int Order() const { return order; }
    /// In the object's own space.
    Box2 Bounds() const;

    /// Appends all that is visible, from back to front.
    void Draw(DrawList& list) const;
    /// The same for all screen canvases in their order.
    static void DrawScreen(DrawList& list);

    int HitOrder() const override { return order; }
    void CollectHits(Vec2 point, std::vector<Object*>& hits) const override;

    const Object& DrawnObject() const override { return GetObject(); }
    void DrawInWorld(DrawList& list, const Viewpoint&) override { Draw(list); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void LayOut();

    Space space = Space::screen;
    int order = 0;
    Vec2 size{100};
    Box2 laidOutFor;

    VETORA_FIELDS(Component, space, order, size)
};

} // namespace vetora
