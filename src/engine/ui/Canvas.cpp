/*
 * Walks the objects below a canvas, once to draw them and once to find what lies under a finger.
 * Both walks work out an element's bounds from its parent's and visit parents before children, so
 * later hits lie in front of earlier ones. State is handed down by copy, which keeps siblings from
 * affecting each other. While enabled, a canvas is in the rosters and takes part in the world's
 * layout event.
 */
#include "engine/ui/Canvas.h"

#include "engine/runtime/Screen.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/Element.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

/// Calls `visit` for the children that belong to the same canvas and can be seen.
template <class Visit>
void ForVisibleChildren(const Object& object, const Visit& visit) {
    for (Object* child : object.Children()) {
        if (!child->IsActiveSelf() || child->IsDoomed())
            continue;
        if (const Element element(*child); !element.canvas && !element.IsHidden())
            visit(*child, element);
    }
}

/// What an object hands down to its children while it is drawn.
struct Inherited {
    // The parent's bounds on entry to DrawTree, which replaces them by the object's own.
    Box2 bounds;
    Color tint;
    /// The squash of the controls above, in world space.
    std::optional<Mat4> warp;
    std::optional<Box2> clip;
    // False below a world canvas, where clip windows do not limit the drawing.
    bool mayClip = true;
};

// Keeps `center` in place: about 10 with a scale of 0.9, 10 stays 10 and 20 becomes 19.
Mat4 ScalingAbout(Vec2 center, Vec2 scale) {
    return ComposeMatrix({center * (1.F - scale), 0}, noRotation, {scale, 1});
}

void DrawTree(const Object& object, const Element& element, Inherited state, DrawList& list) {
    state.bounds = element.BoundsBelow(state.bounds);
    if (element.group)
        state.tint = state.tint * element.group->Tint() * Color{1, 1, 1, Clamp01(element.group->Alpha())};
    if (element.control) {
        const Control::Look look = element.control->CurrentLook();
        state.tint = state.tint * look.tint;
        if (look.scale != Vec2(1)) {
            const Vec2 center = object.ToWorld({state.bounds.Center(), 0});
            // The inner squash applies first and the outer one after it, so each centre can be
            // taken from the unsquashed pose.
            state.warp = state.warp.value_or(Mat4(1)) * ScalingAbout(center, look.scale);
        }
    }
    // The world matrix already holds the parents' poses, so the warp goes in front, as a last step
    // in world space.
    const Mat4 matrix = state.warp ? *state.warp * object.WorldMatrix() : object.WorldMatrix();

    if (element.graphic) {

        for (const auto& component : object.Components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsRunning())
                if (const Color color = graphic->GetColor() * state.tint; color.a > 0) {
                    // Done for each graphic, so that settings made by the one before do not carry
                    // over.
                    list.ResetSettings();
                    list.SetClip(state.clip);
                    graphic->Draw(list, {matrix, state.bounds, color});
                }
    }
    // Comes after the object's own graphics, so the window limits its children but not itself.
    if (element.clip && state.mayClip) {
        const Box2 window = Transformed(element.clip->Window(state.bounds), matrix);
        // Nested windows can only narrow: 0 to 100 and 50 to 150 leave 50 to 100. Once nothing is
        // left, the whole branch is skipped.
        state.clip = state.clip.value_or(window).Intersection(window);
        if (state.clip->IsEmpty())
            return;
    }
    ForVisibleChildren(object, [&](const Object& child, const Element& below) { DrawTree(child, below, state, list); });
}

/// None if the object is scaled to nothing.
std::optional<Vec2> PointIn(const Object& object, Vec2 screenPoint) {
    const Mat4& m = object.WorldMatrix();
    const float determinant = m[0].x * m[1].y - m[0].y * m[1].x;
    if (std::abs(determinant) < 1e-8F)
        return std::nullopt;
    // Undoes the move, then the 2x2 part by its inverse: with a scale of 2 and an origin at x 100,
    // screen x 110 becomes 10 * 2 / 4 = 5.
    const Vec2 p = screenPoint - Vec2(m[3]);
    return Vec2(p.x * m[1].y - p.y * m[1].x, p.y * m[0].x - p.x * m[0].y) / determinant;
}

bool StopsFinger(const Component& component, Vec2 point, const Box2& bounds) {
    if (!component.IsRunning())
        return false;
    // A hit area decides alone; the test for graphics below is not reached.
    if (const auto* area = dynamic_cast<const HitArea*>(&component))
        return area->Covers(point, bounds);
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return graphic && graphic->IsHitTarget() && bounds.Contains(point);
}

// Tests the point in each object's own space. The squash of controls is left out, so a pressed
// button is still hit at its full size.
void CollectTree(Object& object, const Element& element, const Box2& parentBounds, Vec2 screenPoint,
                 std::vector<Object*>& hits) {
    const std::optional<Vec2> point = PointIn(object, screenPoint);
    // Ends the whole branch, so children of a group that lets input through are not hit either.
    if (!point || (element.group && !element.group->BlocksInput()))
        return;
    const Box2 bounds = element.BoundsBelow(parentBounds);
    if (std::ranges::any_of(object.Components(), [&](const auto& part) { return StopsFinger(*part, *point, bounds); }))
        hits.push_back(&object);
    // Follows the object's own test, because the window limits just the children. It is compared
    // in world space, which on a screen canvas is screen space.
    if (element.clip && !Transformed(element.clip->Window(bounds), object.WorldMatrix()).Contains(screenPoint))
        return;
    ForVisibleChildren(
        object, [&](Object& child, const Element& below) { CollectTree(child, below, bounds, screenPoint, hits); });
}

} // namespace

// A world canvas is centred on its object: a size of 100 reaches from -50 to 50.
Box2 Canvas::Bounds() const {
    return space == Space::screen ? Screen::Area() : Box2{size * -0.5F, size * 0.5F};
}

void Canvas::Draw(DrawList& list) const {
    const Element element(GetObject());
    if (!element.IsHidden())
        DrawTree(GetObject(), element, {.mayClip = space == Space::screen}, list);
    list.ResetSettings();
}

void Canvas::DrawScreen(DrawList& list) {
    std::vector<Canvas*> canvases = Roster<Canvas>::All();
    // Canvases of equal order keep their order in the roster.
    std::ranges::stable_sort(canvases, {}, &Canvas::Order);
    for (const Canvas* canvas : canvases)
        if (canvas->space == Space::screen)
            canvas->Draw(list);
}

void Canvas::CollectHits(Vec2 point, std::vector<Object*>& hits) const {
    const Element element(GetObject());
    if (!element.IsHidden())
        CollectTree(GetObject(), element, {}, point, hits);
}

void Canvas::OnEnabled() {
    Roster<Canvas>::Add(this);
    if (space == Space::screen)
        Roster<HitSource>::Add(this);
    else
        Roster<DrawSource>::Add(this);
    World::Get().onLayout.Join(this, &Canvas::LayOut);
    // Forgets the old bounds, so that a canvas switched on again sees them as changed and lays out
    // its hidden parts too, unless its bounds equal a default box.
    laidOutFor = {};
    // Done at once, so that the rectangles are in place before the next layout phase.
    LayOut();
}

void Canvas::OnDisabled() {
    Roster<Canvas>::Remove(this);
    Roster<HitSource>::Remove(this);
    Roster<DrawSource>::Remove(this);
    World::Get().onLayout.LeaveAll(this);
}

void Canvas::LayOut() {
    if (space == Space::screen && GetObject().Position() != Vec3{})
        GetObject().SetPosition({});
    // Things fly to counters that are hidden, so those must follow the window as well.
    const bool resized = std::exchange(laidOutFor, Bounds()) != Bounds();
    // A change of bounds costs one full pass; while they stay the same, later passes reach just
    // the visible part.
    LayoutPass(resized ? LayoutPass::Reach::all : LayoutPass::Reach::visible).Run(GetObject());
}

} // namespace vetora
