/*
 * Runs routines on behalf of components. Start gives a new routine its first step at once;
 * Continue later steps those that are not stopped and whose owner is not doomed, then sweeps.
 * Stopping only marks an entry, so that a routine can stop itself while it is running; Sweep is
 * what destroys it.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace vetora {

void RoutineRunner::Entry::Stop() {
    stopped = true;
    Expire();
}

AnyRef RoutineRunner::Start(Component& owner, Routine routine) {
    if (!owner.GetObject().IsActive() || owner.IsDoomed())
        return {};
    // The list may grow while the routine runs, so the entry lives behind a pointer of its own and
    // the reference stays good.
    Entry& entry = *entries.emplace_back(std::make_unique<Entry>(owner, std::move(routine)));
    Continue(entry, Routine::Moment::frame);
    return AnyRef(&entry);
}

void RoutineRunner::Stop(const AnyRef& handle) {
    if (auto* entry = dynamic_cast<Entry*>(handle.Target()))
        entry->Stop();
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (const auto& entry : entries)
        if (&entry->owner == &owner)
            entry->Stop();
}

void RoutineRunner::StopOrphans() {
    for (const auto& entry : entries)
        if (!entry->stopped && (entry->owner.IsDoomed() || !entry->owner.GetObject().IsActive()))
            entry->Stop();
}

void RoutineRunner::Continue(Routine::Moment moment) {
    // Routines that start meanwhile have had their step.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (!entries[i]->stopped && !entries[i]->owner.IsDoomed())
            Continue(*entries[i], moment);
    Sweep();
}

// A routine that throws a standard exception is stopped and logged, and the others go on.
void RoutineRunner::Continue(Entry& entry, Routine::Moment moment) {
    try {
        entry.routine.Continue(moment);
        if (entry.routine.IsDone())
            entry.Stop();
    } catch (const std::exception& exception) {
        entry.Stop();
        Log::Error("{} on {}, in a routine: exception: {}", entry.owner.TypeName(), entry.owner.GetObject().Path(),
                   exception.what());
    }
}

void RoutineRunner::Sweep() {
    // A dying routine's locals may start another, so they go only once the list is in order again.
    std::vector<std::unique_ptr<Entry>> dying;
    for (auto& entry : entries)
        if (entry->stopped)
            dying.push_back(std::move(entry));
    // Moving the stopped entries out has left null pointers behind, which go here.
    std::erase(entries, nullptr);
}

} // namespace vetora
