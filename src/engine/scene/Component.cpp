/*
 * Passes a component's requests on to the world: switching goes to the scheduler, destruction to a
 * list of doomed components, and routines to their runner.
 */
#include "engine/scene/Component.h"

#include "engine/base/ClassName.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace vetora {

std::string Component::TypeName() const {
    return type ? type->name : ClassName(typeid(*this));
}

void Component::SetEnabled(bool enable) {
    if (enabled == enable)
        return;
    enabled = enable;
    // Until the component is created, only the flag changes.
    if (created)
        World::Get().scheduler->Refresh({this});
}

void Component::Destroy() {
    // The exchange lets only the first call queue the component, so repeated calls do not list it
    // again.
    if (!std::exchange(doomed, true))
        World::Get().doomedComponents.emplace_back(this);
}

bool Component::IsDoomed() const {
    // The object's doom counts as well, whatever the component's own flag says.
    return doomed || object->IsDoomed();
}

AnyRef Component::StartRoutine(Routine routine) {
    return World::Get().routines->Start(*this, std::move(routine));
}

void Component::StopRoutine(const AnyRef& handle) {
    RoutineRunner::Stop(handle);
}

void Component::StopAllRoutines() {
    World::Get().routines->StopAllOf(*this);
}

// Runs for a class without an override, and marks this one hook alone as unused; the same goes for
// the four below.
void Component::OnFixedStep() {
    Scheduler::MarkUnused(*this, FrameHook::fixedStep);
}

void Component::OnFrame() {
    Scheduler::MarkUnused(*this, FrameHook::frame);
}

void Component::OnAnimate() {
    Scheduler::MarkUnused(*this, FrameHook::animate);
}

void Component::OnLateFrame() {
    Scheduler::MarkUnused(*this, FrameHook::lateFrame);
}

void Component::OnEndOfFrame() {
    Scheduler::MarkUnused(*this, FrameHook::endOfFrame);
}

} // namespace vetora
