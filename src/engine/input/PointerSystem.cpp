/*
 * Follows each finger from press to lift and tells the components it concerns. `Press` looks up
 * the handlers once and keeps them in a `Pointer`, so later steps reach the same ones whatever the
 * finger is over by then. `Follow` then runs `Move` before `Release`, which lets a finger that
 * came down, moved and lifted within one frame go through all its stages. The wheel is handled
 * last and keeps no state here.
 */
#include "engine/input/PointerSystem.h"

#include "engine/base/Log.h"
#include "engine/input/HitSource.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace vetora {
namespace {

using Components = std::vector<Ref<Component>>;

bool Listens(const Component* component) {
    return component && component->IsRunning() && !component->IsDoomed();
}

// Climbing ends with the first object that yields a match, so the result holds components of a
// single object, on which `ObjectOf` relies. A null hit gives an empty list.
template <class Handler>
Components FindHandlers(const Object* hit) {
    Components found;
    for (const Object* object = hit; object && found.empty(); object = object->Parent())
        for (const auto& component : object->Components())
            if (Listens(component.get()) && dynamic_cast<Handler*>(component.get()))
                found.emplace_back(component.get());
    return found;
}

const Object* ObjectOf(const Components& handlers) {
    for (const auto& handler : handlers)
        if (handler)
            return &handler->GetObject();
    return nullptr;
}

// Asks `Listens` again before each call, because the handler just told may have switched off or
// destroyed the next. The cast goes sideways from the component to its interface, and holds since
// `FindHandlers` has tested it.
template <class Handler, class Parameter, class Argument>
void Tell(const Components& handlers, void (Handler::*method)(Parameter), const Argument& argument) {
    for (const auto& handler : handlers)
        if (Listens(handler.Get()))
            LogExceptions(handler->TypeName(), [&] { (dynamic_cast<Handler&>(*handler).*method)(argument); });
}

// The straight distance from the press, not the length of the path: a finger that comes back has
// travelled 0.
float Travel(const PointerEvent& event) {
    return glm::distance(event.position, event.pressPosition);
}

} // namespace

PointerSystem::PointerSystem() {
    World::Get().onInput.Join(this, &PointerSystem::Dispatch);
}

std::vector<Object*> PointerSystem::HitsAt(Vec2 point) {
    std::vector<HitSource*> sources = Roster<HitSource>::All();
    // Stable, so sources of equal order keep their order in the roster. If order 0 appends A and
    // B, and order 1 appends C, the reversed list is C, B, A.
    std::ranges::stable_sort(sources, {}, &HitSource::HitOrder);
    std::vector<Object*> hits;
    for (const HitSource* source : sources)
        source->CollectHits(point, hits);
    std::ranges::reverse(hits);
    return hits;
}

Object* PointerSystem::HitAt(Vec2 point) {
    const std::vector<Object*> hits = HitsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

void PointerSystem::Dispatch() {
    for (const Touch& touch : Input::Get().Fingers())
        Follow(touch);
    DispatchWheel();
}

void PointerSystem::Follow(const Touch& touch) {
    if (touch.began)
        Press(touch);
    const auto pointer = std::ranges::find_if(pointers, [&](const Pointer& p) { return p.event.finger == touch.id; });
    if (pointer == pointers.end())
        return;

    const bool moved = touch.delta != Vec2{};
    pointer->event.position = touch.position;
    pointer->event.delta = touch.delta;
    if (moved || touch.ended)
        pointer->event.hit = HitAt(touch.position);
    if (moved)
        Move(*pointer);
    if (touch.ended) {
        Release(*pointer, touch.cancelled);
        pointers.erase(pointer);
    }
}

void PointerSystem::Press(const Touch& touch) {
    // Where the finger came down, as the delta holds its movement since then. Down at x 100 and
    // now at 130, it presses at 100, and `Move` then sees a travel of 30.
    const Vec2 position = touch.position - touch.delta;
    Object* hit = HitAt(position);
    const PointerEvent event{
        .finger = touch.id, .position = position, .pressPosition = position, .pressed = hit, .hit = hit};
    pointers.push_back({event, FindHandlers<PressHandler>(hit), FindHandlers<DragHandler>(hit)});
    Tell(pointers.back().pressHandlers, &PressHandler::OnPointerDown, event);
}

void PointerSystem::Move(Pointer& pointer) const {
    PointerEvent& event = pointer.event;
    if (!event.dragging) {
        if (pointer.dragHandlers.empty() || Travel(event) <= dragThreshold)
            return;
        event.dragging = true;
        Tell(pointer.dragHandlers, &DragHandler::OnDragBegin, event);
    }
    // With the default threshold, a button in a list keeps its press while the list drags from 10
    // to 28 units. Beyond that it is told up, and its emptied handlers leave `Release` nobody to
    // tell of an up or a tap.
    if (Travel(event) > tapTolerance && ObjectOf(pointer.pressHandlers) != ObjectOf(pointer.dragHandlers))
        Tell(std::exchange(pointer.pressHandlers, {}), &PressHandler::OnPointerUp, event);
    Tell(pointer.dragHandlers, &DragHandler::OnDrag, event);
}

void PointerSystem::Release(const Pointer& pointer, bool cancelled) {
    const PointerEvent& event = pointer.event;
    // Whether it taps is settled before any handler is told, since `OnPointerUp` may hide or
    // destroy what lies here.
    const Object* pressed = ObjectOf(pointer.pressHandlers);
    const bool isOver = ObjectOf(FindHandlers<PressHandler>(event.hit.Get())) == pressed;
    // A finger that slipped off the edge still taps, but not what was hidden or covered while it was held.
    const auto slippedOff = [&] {
        return Travel(event) <= tapTolerance &&
               ObjectOf(FindHandlers<PressHandler>(HitAt(event.pressPosition))) == pressed;
    };
    const bool taps = !cancelled && (isOver || slippedOff());

    Tell(pointer.pressHandlers, &PressHandler::OnPointerUp, event);
    if (taps)
        Tell(pointer.pressHandlers, &PressHandler::OnTap, event);
    if (event.dragging)
        Tell(pointer.dragHandlers, &DragHandler::OnDragEnd, event);
}

void PointerSystem::DispatchWheel() {
    const Input::Wheel wheel = Input::Get().TurnedWheel();
    if (wheel.notches == 0)
        return;
    const Components handlers = FindHandlers<WheelHandler>(HitAt(wheel.position));
    // The pinch takes effect from the next `BeginFrame` on, and `Tell` does nothing with an empty
    // list.
    if (handlers.empty())
        Input::Get().PinchByWheel(wheel.notches);
    Tell(handlers, &WheelHandler::OnWheel, wheel.notches);
}

} // namespace vetora
