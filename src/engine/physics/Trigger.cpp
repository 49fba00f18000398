#include "engine/physics/Trigger.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace vetora {
namespace {

bool Contains(const std::vector<Ref<Collider>>& colliders, const Ref<Collider>& collider) {
    return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

} // namespace

void Trigger::CheckContent() const {
    GetObject().Require<Collider>();
}

void Trigger::OnLateFrame() {
    std::vector<Ref<Collider>> present;
    if (const auto& volume = GetObject().Require<Collider>(); volume.IsRunning())
        for (Collider* collider : Physics::Overlapping(volume, layers))
            present.emplace_back(collider);

    // Arrivals come first, so that a door stays open when one visitor relieves another.
    for (const Ref<Collider>& visitor : present) {
        if (IsRunning() && !Contains(inside, visitor)) {
            inside.push_back(visitor);
            onEnter.Raise(*visitor);
        }
    }
    DismissAllBut(present);
}

void Trigger::OnDisabled() {
    DismissAllBut({});
}

void Trigger::DismissAllBut(const std::vector<Ref<Collider>>& staying) {
    // A listener may switch this trigger off, which empties the list under the loop.
    for (std::size_t index = 0; index < inside.size();) {
        const Ref<Collider> visitor = inside[index];
        if (Contains(staying, visitor)) {
            ++index;
        } else {
            inside.erase(inside.begin() + static_cast<std::ptrdiff_t>(index));
            onExit.Raise(visitor.Get());
        }
    }
}

} // namespace vetora
