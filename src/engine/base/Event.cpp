/*
 * Keeps the listeners in joining order. Leaving only marks a listener, because a raise in progress
 * walks a copy of the list and checks each mark before calling; the next Add removes the dead
 * ones.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace vetora {

void EventBase::LeaveAll(const Trackable* owner) {
    for (const auto& listener : listeners)
        if (listener->owned && listener->owner.Target() == owner)
            listener->left = true;
}

void EventBase::Clear() {
    // The marks reach copies that Raise still walks, also when the destructor calls this.
    for (const auto& listener : listeners)
        listener->left = true;
    listeners.clear();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(listeners, &Listener::IsAlive);
}

void EventBase::Add(std::shared_ptr<Listener> listener, const Trackable* owner, Identity identity) {
    std::erase_if(listeners, [](const auto& old) { return !old->IsAlive(); });
    listener->owner = AnyRef(owner);
    listener->owned = owner != nullptr;
    listener->identity = identity;
    listeners.push_back(std::move(listener));
}

EventBase::Listener* EventBase::FindLast(const Trackable* owner, Identity identity) const {
    // Searching from the back finds the latest join. Lambdas share an all-zero identity.
    const auto found = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
        return listener->IsAlive() && listener->owner.Target() == owner && listener->identity == identity;
    });
    return found == listeners.rend() ? nullptr : found->get();
}

void EventBase::Remove(const Trackable* owner, Identity identity) {
    if (Listener* listener = FindLast(owner, identity))
        listener->left = true;
}

} // namespace vetora
