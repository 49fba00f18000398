/*
 * Keeps the item and charge of one equipment slot, together with the content object and particles
 * that show them. Furniture and patients fill it through OnItem or SetItem, Consume lowers the
 * charge, and when that runs out CheckState tries to refill it with the aid of a helper before
 * Clear empties it. The record in `data` and the animator's "full" flag are changed together in
 * SetItem and Clear. An inactive slot puts off clearing until OnEnabled.
 */
#include "world/rooms/RoomEquipment.h"

#include "core/helpers/Helpers.h"
#include "core/items/Inventory.h"
#include "core/items/Item.h"
#include "core/patients/AnimalData.h"
#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "platform/toolkit/Instantiater.h"
#include "world/rooms/Furniture.h"
#include "world/rooms/Room.h"

#include <algorithm>

namespace vetora {

namespace {

void SetFull(const Object& object, bool full) {
    if (auto* animator = object.Get<Animator>())
        animator->SetBool("full", full);
}

void Activate(const std::vector<Particles*>& systems, bool active) {
    for (Particles* system : systems)
        system->GetObject().SetActive(active);
}

} // namespace

void RoomEquipment::OnCreated() {
    data.type = type;
    // A clean slot starts out filled; the other kinds start empty.
    if (type == RoomEquipmentType::clean) {
        data.item = ItemVariation::clean_std;
        data.charge = 1;
        SetFull(GetObject(), true);
    }
    // Collected before any item adds its own particles, so SetItem can later tell the built-in
    // systems from those of an item.
    defaultParticles = GetObject().GetAllBelow<Particles>(Search::all);
    Activate(defaultParticles, true);
}

// Carries out a clear that was put off. Passing true means that a clean slot comes back filled
// with clean_std rather than empty.
void RoomEquipment::OnEnabled() {
    if (reset)
        Clear(true);
}

void RoomEquipment::SetFurniture(Furniture* owner) {
    furniture = owner;
    GetObject().SetActive(true);
}

// Accepts an item only into an empty slot and always with a charge of 1. With no feeding classes
// given, enabledInEmptyBox decides in place of the patient's diet.
bool RoomEquipment::OnItem(const Item* item, std::optional<std::span<const FeedingClass>> feeding,
                           AnimalClass /*animalClass*/, bool dropped) {
    if (!item || item->type != requiredItemType || data.item != ItemVariation::none)
        return false;
    const bool suits = feeding ? item->IsForAnimal(*feeding) : enabledInEmptyBox;
    return suits && SetItem(item, 1, dropped);
}

// A null item or a charge of 0 or less clears the slot and returns false. An item of the wrong
// type also returns false but leaves the contents as they were.
bool RoomEquipment::SetItem(const Item* item, float newCharge, bool dropped) {
    if (!item || newCharge <= 0) {
        Clear(false);
        return false;
    }
    if (item->type != requiredItemType)
        return false;
    // Objects are rebuilt only when the variation changes; the same item just gets its new charge.
    // Clear leaves the objects standing but resets data.item, so the next item replaces them here.
    if (item->variation != data.item) {
        // The old systems are noted before their object is destroyed, so that they can be filtered
        // out if the search below still finds them.
        std::vector<Particles*> old;
        if (curParticleObject)
            old = curParticleObject->GetAllBelow<Particles>(Search::all);
        if (curContentObject)
            curContentObject->Destroy();
        if (curParticleObject)
            curParticleObject->Destroy();
        curContentObject = nullptr;
        curParticleObject = nullptr;
        if (contentParent) {
            if (item->contentPrefab) {
                curContentObject = &Instantiater::Instantiate(*item->contentPrefab, contentParent.Get(), true);
                if (defaultContent)
                    defaultContent->SetActive(false);
            } else if (defaultContent) {
                defaultContent->SetActive(true);
            }
        }
        if (item->particlePrefab) {
            curParticleObject = &Instantiater::Instantiate(*item->particlePrefab, &GetObject(), true);
            curParticleSystems = GetObject().GetAllBelow<Particles>(Search::all);
            Activate(curParticleSystems, true);
            // The search returns built-in, old and new systems alike. With 2 built-in, 1 old and 3
            // new ones found, the first 3 are switched off and only the 3 new ones stay in the
            // list.
            std::erase_if(curParticleSystems, [&](Particles* system) {
                const bool stale = std::ranges::find(defaultParticles, system) != defaultParticles.end() ||
                                   std::ranges::find(old, system) != old.end();
                if (stale)
                    system->GetObject().SetActive(false);
                return stale;
            });
        } else {
            Activate(defaultParticles, true);
            curParticleSystems.clear();
        }
    }
    if (dropped)
        for (Particles* system : curParticleSystems.empty() ? defaultParticles : curParticleSystems)
            system->Play();
    data.charge = newCharge;
    data.item = item->variation;
    SetFull(GetObject(), true);
    return true;
}

// Returns whether the slot still has contents. From a charge of 1, steps of 0.4 leave about 0.6,
// then 0.2, then fall below 0, which triggers a refill to 1 or else a clear. The overshoot is not
// taken from the new charge.
bool RoomEquipment::Consume(float value) {
    if (data.item == ItemVariation::none)
        return CheckState(true);
    data.charge -= value;
    if (data.charge > 0)
        return true;
    if (CheckState(true))
        return true;
    Clear(false);
    return false;
}

// With useItem false it just applies the present item and charge again. Otherwise it tries to
// refill the slot, which takes a patient in the room and a helper, and prefers a premium item to
// the standard one.
bool RoomEquipment::CheckState(bool useItem) {
    if (!useItem) {
        SetItem(Inventory::GetItem(data.item), data.charge, false);
        return data.charge > 0;
    }
    AnimalData* patient = furniture && furniture->currentRoom ? furniture->currentRoom->animal : nullptr;
    if (!patient)
        return false;
    const bool personal = Helpers::instance && Helpers::instance->helperAnimalID() == patient->id();
    // For the personal helper's own patient the test stops early, so no action is requested from
    // the slot's regular helper.
    if (!personal && !CheckHelper(true))
        return false;
    ItemVariation variation = Inventory::GetPremium(requiredItemType, patient->feeding());
    if (variation == ItemVariation::none)
        variation = Inventory::GetStandard(requiredItemType);
    const Item* item = Inventory::GetItem(variation);
    if (!item)
        return false;
    SetItem(item, 1, true);
    patient->OnItem(*item, Vec3{}, true);
    return true;
}

// With `use` false it only asks whether the matching helper is active. With true it requests an
// action for the patient, or for -1 if there is none.
bool RoomEquipment::CheckHelper(bool use) {
    HelperType helper = HelperType::undef;
    switch (type) {
    case RoomEquipmentType::food: helper = HelperType::food; break;
    case RoomEquipmentType::water: helper = HelperType::water; break;
    case RoomEquipmentType::clean: helper = HelperType::clean; break;
    default: return false;
    }
    if (!Helpers::instance)
        return false;
    if (!use)
        return Helpers::instance->IsHelperActive(helper);
    const AnimalData* patient = furniture && furniture->currentRoom ? furniture->currentRoom->animal : nullptr;
    return Helpers::instance->GetHelperAction(helper, patient ? patient->id() : -1);
}

void RoomEquipment::Clear(bool cleanUp) {
    // While the object is inactive only the request is noted; data keeps its old item and charge
    // until OnEnabled.
    if (!GetObject().IsActive()) {
        reset = true;
        return;
    }
    const bool clean = cleanUp && type == RoomEquipmentType::clean;
    data.item = clean ? ItemVariation::clean_std : ItemVariation::none;
    data.charge = clean ? 1.0F : 0.0F;
    SetFull(GetObject(), clean);
    reset = false;
}

} // namespace vetora
