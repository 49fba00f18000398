/*
 * Turns the state of components into hook calls, in the order of their types, and logs a
 * std::exception from a hook so that the rest still get theirs. Refresh creates and switches
 * components; one that is switched on before it has started waits in a queue until StartWaiting
 * puts it into the listener lists that Run goes through. Retire takes components down again, and
 * ForgetRetired then drops their raw pointers from those lists, which has to happen before they
 * are freed.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <utility>

namespace vetora {
namespace {

template <class... Args>
void Call(Component& component, void (Component::*hook)(Args...), Args... args) {
    try {
        (component.*hook)(args...);
    } catch (const std::exception& exception) {
        Log::Error("{} on {}: exception: {}", component.TypeName(), component.GetObject().Path(), exception.what());
    }
}

std::uint8_t BitOf(FrameHook hook) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(hook));
}

} // namespace

void Scheduler::Refresh(std::vector<Component*> components) {
    Sort(components);
    for (Component* component : components)
        if (component->object->IsActive() && !component->created && !component->IsDoomed()) {
            // Set before the call, so that a Refresh from within the hook does not create it a
            // second time.
            component->created = true;
            Call(*component, &Component::OnCreated);
        }
    // The switches are read afresh here, since the hooks above may have thrown them.
    for (Component* component : components)
        SetRunning(*component, component->created && component->enabled && component->object->IsActive());
}

void Scheduler::SetRunning(Component& component, bool run) {
    // A doomed component can still be switched off, but no longer on.
    if (run == component.running || (run && component.IsDoomed()))
        return;
    component.running = run;
    // Switching on, off and on again before the start queues it twice; StartWaiting skips the
    // second entry because `started` is set by then.
    if (run && !component.started)
        waitingToStart.emplace_back(&component);
    Call(component, run ? &Component::OnEnabled : &Component::OnDisabled);
}

void Scheduler::StartWaiting() {
    while (!waitingToStart.empty()) {
        std::vector<Component*> batch;
        // The queue is emptied first, so what these hooks enable lands in a new one and forms the
        // next batch.
        for (const Ref<Component>& waiting : std::exchange(waitingToStart, {}))
            if (waiting)
                batch.push_back(waiting.Get());
        Sort(batch);
        for (Component* component : batch) {
            // One that was switched off meanwhile is dropped unstarted, and SetRunning queues it
            // again when it is next enabled.
            if (component->started || !GetsFrames(*component))
                continue;
            component->started = true;
            // Goes behind those of equal order: a new 0 among 0, 0, 5 becomes the third.
            for (auto& list : listeners)
                list.insert(std::ranges::upper_bound(list, OrderOf(component), {}, OrderOf), component);
            Call(*component, &Component::OnStarted);
        }
    }
}

void Scheduler::Run(FrameHook hook) {
    static constexpr std::array methods{&Component::OnFixedStep, &Component::OnFrame, &Component::OnAnimate,
                                        &Component::OnLateFrame, &Component::OnEndOfFrame};
    StartWaiting();
    const auto index = static_cast<std::size_t>(hook);
    // Enabling from a hook just fills the queue, so the list does not grow under this loop.
    for (Component* component : listeners.at(index))
        if (GetsFrames(*component))
            Call(*component, methods.at(index));
    std::erase_if(listeners.at(index), [bit = BitOf(hook)](Component* c) { return c->unusedFrameHooks & bit; });
}

void Scheduler::Retire(std::vector<Component*> components) {
    Sort(components);
    for (Component* component : components)
        SetRunning(*component, false);
    // Clearing `created` keeps OnDestroyed from running twice and is what ForgetRetired looks for.
    for (Component* component : components)
        if (std::exchange(component->created, false))
            Call(*component, &Component::OnDestroyed);
}

void Scheduler::ForgetRetired() {
    for (auto& list : listeners)
        std::erase_if(list, [](const Component* component) { return !component->created; });
}

void Scheduler::Pause(std::vector<Component*> components, bool paused) {
    Sort(components);
    for (Component* component : components)
        if (component->created)
            Call(*component, &Component::OnAppPause, paused);
}

void Scheduler::Quit(std::vector<Component*> components) {
    Sort(components);
    for (Component* component : components)
        if (component->created)
            Call(*component, &Component::OnAppQuit);
}

void Scheduler::MarkUnused(Component& component, FrameHook hook) {
    component.unusedFrameHooks |= BitOf(hook);
}

int Scheduler::OrderOf(const Component* component) {
    return component->type ? component->type->order : 0;
}

void Scheduler::Sort(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {}, OrderOf);
}

bool Scheduler::GetsFrames(const Component& component) {
    return component.running && !component.doomed && !component.object->IsDoomed();
}

} // namespace vetora
