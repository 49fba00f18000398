#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace vetora {

/// The bookkeeping of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    ~EventBase() { Clear(); }
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes everything that `owner` has joined with.
    void LeaveAll(const Trackable* owner);
    void Clear();
    bool HasListeners() const;

protected:
    /// The bytes of a function or method pointer; zeros for a lambda.
    using Identity = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener {
        AnyRef owner;
        bool owned = false;
        bool left = false;
        Identity identity{};

        bool IsAlive() const { return !left && (!owned || owner); }
    };

    template <class Pointer>
    static Identity IdentityOf(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(Identity));
        Identity identity{};
        std::memcpy(identity.data(), &pointer, sizeof(pointer));
        return identity;
    }

    void Add(std::shared_ptr<Listener> listener, const Trackable* owner, Identity identity);
    Listener* FindLast(const Trackable* owner, Identity identity) const;
    void Remove(const Trackable* owner, Identity identity);
    /// A copy to walk over, which listeners cannot disturb, not even by destroying the event.
    std::vector<std::shared_ptr<Listener>> Snapshot() const { return listeners; }

private:
    std::vector<std::shared_ptr<Listener>> listeners;
};

/// Calls its listeners in the order in which they joined. It may be joined, left and raised again while it is being
/// raised: whoever joins then waits for the next time, whoever leaves is not called any more. A listener whose owner
/// has been destroyed is dropped, so nobody has to leave just because they die.
template <class... Args>
class Event : public EventBase {
public:
    /// Joining twice means being called twice.
    template <class Owner, class Class, class Result, class... Params>
    void Join(Owner* owner, Result (Class::*method)(Params...)) {
        Add(Wrap([owner, method](Args... args) { (owner->*method)(args...); }), owner, IdentityOf(method));
    }
    /// Lasts until `owner` dies or calls `LeaveAll`.
    void Join(const Trackable* owner, std::function<void(Args...)> call) { Add(Wrap(std::move(call)), owner, {}); }
    void Join(void (*function)(Args...)) { Add(Wrap(function), nullptr, IdentityOf(function)); }

    template <class Owner, class Method>
    void JoinOnce(Owner* owner, Method method) {
        if (!FindLast(owner, IdentityOf(method)))
            Join(owner, method);
    }

    /// Undoes the latest matching `Join`, if there is one.
    template <class Method>
    void Leave(const Trackable* owner, Method method) {
        Remove(owner, IdentityOf(method));
    }
    void Leave(void (*function)(Args...)) { Remove(nullptr, IdentityOf(function)); }

    void Raise(Args... args) const {
        for (const auto& listener : Snapshot())
            if (listener->IsAlive())
                static_cast<Call&>(*listener).call(args...);
    }

private:
    struct Call : Listener {
        std::function<void(Args...)> call;
    };

    static std::shared_ptr<Listener> Wrap(std::function<void(Args...)> call) {
        auto listener = std::make_shared<Call>();
        listener->call = std::move(call);
        return listener;
    }
};

} // namespace vetora
