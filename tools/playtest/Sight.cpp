/*
 * Finds objects as a player would see them and works out where a finger can touch them. Everything
 * rests on one point for each object, which `Project` gives: `IsVisible` tests it against the
 * screen and against each holder, and `Reach` asks what else lies there. Elements on a screen
 * canvas are checked with the pointer system, things in the 3D scene also with a ray from the main
 * camera. Nothing is kept between calls, so an answer holds for the current frame.
 */
#include "playtest/Sight.h"

#include "engine/input/PointerSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace vetora::Sight {
namespace {

bool IsOnScreenCanvas(const Object& object) {
    const Canvas* canvas = object.GetAbove<Canvas>();
    return canvas && canvas->GetSpace() == Canvas::Space::screen;
}

/// With the distance ahead of the camera as z.
Vec3 Project(const Object& object) {
    // Elements on a screen canvas have no depth, so their z is a fixed 1, which counts as in front
    // of the camera.
    if (IsOnScreenCanvas(object))
        return {Vec2(object.ToWorld({Rect::BoundsOf(object).Center(), 0})), 1};
    const Collider* collider = object.GetBelow<Collider>();
    const Camera* camera = Camera::Main();
    // Without a main camera z is -1, which callers take as behind the camera, so nothing in the
    // scene is then visible.
    return camera ? camera->WorldToScreen(collider ? collider->WorldCenter() : object.Position()) : Vec3(-1);
}

bool Hides(const Object& holder, Vec2 point) {
    const Group* group = holder.Get<Group>();
    if (group && group->IsRunning() && group->Alpha() < 0.01F)
        return true;
    // The point is brought into the holder's own space first, because its bounds are given there.
    return holder.Get<ClipRect>() && !Rect::BoundsOf(holder).Contains(Vec2(holder.ToLocal({point, 0})));
}

// Searches depth first and goes on past a match that is hidden, so that of several objects with
// one name the first visible one is found. The parts of a path needn't be direct children:
// `Shop/Buy` also finds a `Buy` deeper inside `Shop`, as the rest of the path is searched for in
// the same way.
Object* FindVisibleAmong(const std::vector<Object*>& objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Object* object : objects) {
        Object* found = nullptr;
        if (object->Name() == path && IsVisible(*object))
            return object;
        if (slash != std::string_view::npos && object->Name() == path.substr(0, slash))
            found = FindVisibleAmong(object->Children(), path.substr(slash + 1));
        if (!found && object->IsActive())
            found = FindVisibleAmong(object->Children(), path);
        if (found)
            return found;
    }
    return nullptr;
}

/// What would get a touch that is meant for something in the 3D scene, if not that thing.
const Object* CoverInScene(const Object& target, Vec2 point) {
    // The scene hears of touches through an element that fills the screen behind all others.
    const std::vector<Object*> hits = PointerSystem::HitsAt(point);
    // A single hit as large as the screen is that element, so the touch gets through to the scene.
    // A second hit or a smaller one means that some other element takes it.
    if (hits.size() > 1 || (hits.size() == 1 && Rect::BoundsOf(*hits.front()).Size() != Screen::Size()))
        return hits.front();
    const Collider* collider = target.GetBelow<Collider>();
    if (!collider)
        return nullptr;
    // There is a main camera here, since `PointOf` has already thrown for a scene object without
    // one.
    const Camera& camera = *Camera::Main();
    // The ray meets just the target's own layer, so a collider on another layer doesn't count as a
    // cover.
    const auto layer = static_cast<LayerMask>(1U << collider->GetObject().Layer());
    const Object* first = Physics::CastRay(camera.ScreenToRay(point), camera.farClip, layer).GetObject();
    return first && !first->IsInside(target) ? first : nullptr;
}

} // namespace

bool IsVisible(const Object& object) {
    const Vec3 point = Project(object);
    if (!object.IsActive() || point.z <= 0 || !Screen::Area().Contains(Vec2(point)))
        return false;
    // Begins with the object itself and climbs to the top, as a faded group or a clip at any level
    // hides what is in it.
    for (const Object* holder = &object; holder; holder = holder->Parent())
        if (Hides(*holder, Vec2(point)))
            return false;
    return true;
}

Vec2 PointOf(const Object& object) {
    const Vec3 point = Project(object);
    if (point.z <= 0)
        throw std::runtime_error(object.Path() + " is behind the camera");
    return Vec2(point);
}

Object* FindVisible(const std::string& path) {
    return FindVisibleAmong(World::Get().TopLevel(), path);
}

Vec2 Reach(const std::string& path) {
    const Object* target = FindVisible(path);
    // `Find` tells the two failures apart: an object that exists but can't be seen, and a name
    // that is wrong.
    if (!target)
        throw std::runtime_error(World::Get().Find(path) ? path + " is hidden or off screen" : "there is no " + path);
    const Vec2 point = PointOf(*target);

    const Object* cover = nullptr;
    if (!IsOnScreenCanvas(*target))
        cover = CoverInScene(*target, point);
    else if (const Object* hit = PointerSystem::HitAt(point); !hit)
        throw std::runtime_error(path + " takes no input");
    else if (!hit->IsInside(*target) && !target->IsInside(*hit))
        cover = hit;
    if (cover)
        throw std::runtime_error(path + " is covered by " + cover->Path());
    return point;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* text : World::Get().FindAll<Text>())
        if (text->IsRunning() && text->GetColor().a > 0 && IsVisible(text->GetObject()))
            texts.push_back(text->PlainText());
    return texts;
}

} // namespace vetora::Sight
