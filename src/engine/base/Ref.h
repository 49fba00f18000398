#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace vetora {

/// Base of anything that a `Ref` can point at or that can listen to an `Event`.
class Trackable {
public:
    Trackable() = default;
    virtual ~Trackable() { Expire(); }
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

protected:
    /// From now on every reference to this reads as none.
    void Expire() { *slot = nullptr; }

private:
    friend class AnyRef;
    std::shared_ptr<Trackable*> slot = std::make_shared<Trackable*>(this);
};

class NullReference : public std::logic_error {
public:
    NullReference() : std::logic_error("a reference to nothing was used") {}
};

/// A `Ref` that has forgotten its type.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Trackable* target) : slot(target ? target->slot : nullptr) {}

    Trackable* Target() const { return slot ? *slot : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }

private:
    std::shared_ptr<Trackable*> slot;
};

/// A weak handle: it reads as none once its target is destroyed, and using it then throws.
/// `T` may be only declared where the handle is a member.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) : AnyRef(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const {
        if (!*this)
            throw NullReference();
        return *Get();
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Target() == other.Target(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Target(); }
};

} // namespace vetora
