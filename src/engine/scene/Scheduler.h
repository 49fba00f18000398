#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace vetora {

enum class FrameHook { fixedStep, frame, animate, lateFrame, endOfFrame, COUNT };

/// Calls the components' hooks: at the right moment, in the declared order of their types, and catching what they
/// throw.
class Scheduler {
public:
    /// Creates, enables and disables as the switches now demand. Hooks may throw the switches again meanwhile.
    void Refresh(std::vector<Component*> components);
    /// Starts whatever has been enabled since the last call.
    void StartWaiting();
    /// Does that, then calls `hook` on all that run.
    void Run(FrameHook hook);

    /// The last two hooks, for doomed components.
    void Retire(std::vector<Component*> components);
    /// Must follow `Retire` before the components are freed.
    void ForgetRetired();

    static void Pause(std::vector<Component*> components, bool paused);
    static void Quit(std::vector<Component*> components);

    static void MarkUnused(Component& component, FrameHook hook);

private:
    static int OrderOf(const Component* component);
    static void Sort(std::vector<Component*>& components);
    static bool GetsFrames(const Component& component);
    void SetRunning(Component& component, bool run);

    std::vector<Ref<Component>> waitingToStart;
    std::array<std::vector<Component*>, static_cast<std::size_t>(FrameHook::COUNT)> listeners;
};

} // namespace vetora
