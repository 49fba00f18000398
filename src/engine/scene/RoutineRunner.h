#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace vetora {

/// Owns the world's running routines. Stopping one only marks it, since it may be the very one that is running.
class RoutineRunner {
public:
    AnyRef Start(Component& owner, Routine routine);
    static void Stop(const AnyRef& handle);
    void StopAllOf(const Component& owner);
    /// Stops those whose owner is doomed or switched off.
    void StopOrphans();

    void Continue(Routine::Moment moment);
    /// Frees the stopped ones; never while one is running.
    void Sweep();

private:
    struct Entry : Trackable {
        Entry(Component& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}
        void Stop();

        Component& owner;
        Routine routine;
        bool stopped = false;
    };

    static void Continue(Entry& entry, Routine::Moment moment);

    std::vector<std::unique_ptr<Entry>> entries;
};

} // namespace vetora
