/*
 * Indexes a patient's markers by type and position, so that later lookups need not search the
 * objects again. OnCreated fills `objects` first and then derives `colliders` from its row of type
 * `collider`. The methods that switch touches work on `colliders` alone, while At and First read
 * `objects` for the component lookups. Before OnCreated both tables are empty, so lookups find
 * nothing.
 */
#include "core/body/AnimalObjects.h"

#include "engine/physics/Collider.h"

#include <stdexcept>
#include <utility>

namespace vetora {

// Throws on the faults that OnCreated merely skips or logs, using the same search, so both see the
// same markers.
void AnimalObjects::CheckContent() const {
    std::array<std::array<bool, positionCount>, typeCount> taken{};
    for (const AnimalObject* marker : GetObject().GetAllBelow<AnimalObject>(Search::all)) {
        const auto type = static_cast<std::size_t>(marker->type);
        const auto pos = static_cast<std::size_t>(marker->position);
        const std::string name = NameOf(marker->type) + " at " + NameOf(marker->position);
        if (type >= typeCount || pos >= positionCount)
            throw std::runtime_error(marker->GetObject().Name() + " is no marker of the body");
        // The exchange marks the cell and returns what it held before, so the second marker at a
        // place is the one that throws.
        if (std::exchange(taken.at(type).at(pos), true))
            throw std::runtime_error("two markers of " + name);
        if (marker->type == AnimalObjectType::collider && !marker->GetObject().Get<Collider>())
            throw std::runtime_error("the marker of " + name + " has no collider");
    }
}

void AnimalObjects::OnCreated() {
    for (AnimalObject* marker : GetObject().GetAllBelow<AnimalObject>(Search::all)) {
        const auto type = static_cast<std::size_t>(marker->type);
        const auto pos = static_cast<std::size_t>(marker->position);
        if (type >= typeCount || pos >= positionCount)
            continue;
        Ref<AnimalObject>& entry = objects.at(type).at(pos);
        // The first marker found keeps the place; a later one is logged and left out.
        if (entry)
            Log::Error("AnimalObjects.Init - AnimalObject already set: {} - {}", NameOf(marker->type),
                       NameOf(marker->position));
        else
            entry = marker;
    }
    // Only markers of type `collider` supply touches. Colliders on other kinds of marker never
    // enter this table, so switching all touches off leaves them alone.
    const Row& touches = objects.at(static_cast<std::size_t>(AnimalObjectType::collider));
    for (std::size_t pos = 0; pos < positionCount; ++pos) {
        AnimalObject* marker = touches.at(pos).Get();
        if (!marker)
            continue;
        // The marker may not have been created yet, so its object's collider is looked up here as well.
        Collider* collider = marker->collider ? marker->collider.Get() : marker->GetObject().Get<Collider>();
        if (collider)
            colliders.at(pos) = collider;
        else
            Log::Error("AnimalObjects.Init - collider not found: {}", NameOf(marker->type));
    }
    // Set last, when both tables are filled; places that were logged as faulty do not hold it
    // back.
    initialized = true;
}

void AnimalObjects::EnableCollider(AnimalObjectPosition pos, bool enable) {
    if (pos == AnimalObjectPosition::undef)
        return;
    const auto index = static_cast<std::size_t>(pos);
    // An index past the table becomes null here, as at() would throw, and is then reported like a
    // place without a touch.
    Collider* collider = index < positionCount ? colliders.at(index).Get() : nullptr;
    if (!collider) {
        Log::Error("AnimalObjects.Enable - AnimalCollider not set: {}", NameOf(pos));
        return;
    }
    collider->SetEnabled(enable);
}

void AnimalObjects::EnableColliders(std::span<const AnimalObjectPosition> positions, bool enable) {
    for (const AnimalObjectPosition pos : positions)
        EnableCollider(pos, enable);
}

// Places without a touch are normal here and are passed over without a log entry.
void AnimalObjects::EnableAllColliders(bool enable) {
    for (const Ref<Collider>& collider : colliders)
        if (collider)
            collider->SetEnabled(enable);
}

// The order matters: switching all off second would take `pos` with it. If `pos` is `undef` or has
// no touch, every touch ends up off.
void AnimalObjects::EnableExclusiv(AnimalObjectPosition pos) {
    EnableAllColliders(false);
    EnableCollider(pos, true);
}

// Null stands both for an empty place and for a value outside the tables, so callers need a single
// check.
AnimalObject* AnimalObjects::At(AnimalObjectType type, AnimalObjectPosition pos) const {
    const auto typeIndex = static_cast<std::size_t>(type);
    const auto posIndex = static_cast<std::size_t>(pos);
    if (typeIndex >= typeCount || posIndex >= positionCount)
        return nullptr;
    return objects.at(typeIndex).at(posIndex).Get();
}

// Walks the positions in the order of their values, so with several markers of a kind the lowest
// position wins, wherever they stand among the objects.
AnimalObject* AnimalObjects::First(AnimalObjectType type) const {
    for (std::size_t pos = 0; pos < positionCount; ++pos)
        if (AnimalObject* marker = At(type, static_cast<AnimalObjectPosition>(pos)))
            return marker;
    return nullptr;
}

} // namespace vetora
