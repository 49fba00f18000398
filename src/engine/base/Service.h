#pragma once

#include <typeinfo>

namespace vetora {

[[noreturn]] void ThrowMissingService(const std::type_info& type);

/// Base of a thing that the program has one of. Whoever makes it owns it, and while it lives `T::Get()` finds it.
/// A newer one hides the older until it dies, which is how a test swaps in a fake.
template <class T>
class Service {
public:
    static T& Get() {
        if (!current)
            ThrowMissingService(typeid(Service));
        return static_cast<T&>(*current);
    }
    static T* Find() { return static_cast<T*>(current); }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() : hidden(current) { current = this; }
    ~Service() {
        Service** link = &current;
        while (*link != this)
            link = &(*link)->hidden;
        *link = hidden;
    }

private:
    static inline Service* current = nullptr;
    Service* hidden;
};

} // namespace vetora
