#pragma once

#include <vector>

namespace vetora {

/// The running components of one kind, in the order in which they were enabled, for a system that visits them all.
/// They add themselves in `OnEnabled` and remove themselves in `OnDisabled`.
template <class T>
class Roster {
public:
    static void Add(T* member) { members.push_back(member); }
    static void Remove(T* member) { std::erase(members, member); }
    /// Copy it before a loop that calls into the game.
    static const std::vector<T*>& All() { return members; }

private:
    static inline std::vector<T*> members;
};

} // namespace vetora
