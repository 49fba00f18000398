/*
 * Ties an animal's box to its furniture, its flap and its outdoor run, and works a door by who
 * stands in its trigger. AnimalBox mostly hands questions on: supplies to the current furniture,
 * the outside and flap targets to the flap, other targets to Room. The flap's open state decides
 * whether a wandering patient may be offered the way out, and the run then moves the flap's
 * outside marker to a random spot. Door is independent of these and keeps its own list of
 * colliders.
 */
#include "world/rooms/AnimalBox.h"

#include "core/audio/SoundPlayer.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalFactory.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/Object.h"
#include "platform/services/Options.h"
#include "progression/quests/QuestSystem.h"
#include "world/rooms/Furniture.h"

#include <algorithm>

namespace vetora {

// The box.

void AnimalBox::OnCreated() {
    // SetBox also collects the flap's targets, so they can be looked up before Room::OnCreated
    // runs.
    if (!flap)
        flap = GetObject().GetBelow<BoxFlap>(Search::all);
    if (flap)
        flap->SetBox(this);
    Room::OnCreated();
}

void AnimalBox::OnFlap() {
    if (flap)
        flap->OnClick();
}

bool AnimalBox::IsFlapOpen() const {
    return flap && flap->open;
}

bool AnimalBox::Consume(RoomEquipmentType type, float value) {
    Furniture* furniture = currentFurniture();
    RoomEquipment* slot = furniture ? furniture->GetEquipment(type) : nullptr;
    // Missing furniture and a missing slot end up here alike, and nothing is consumed.
    if (!slot) {
        Log::Error("AnimalBox.Consume: furniture {} in room {} could't find {}", NameOf(decoType), id, NameOf(type));
        return false;
    }
    return slot->Consume(value);
}

float AnimalBox::GetCharge(RoomEquipmentType type) const {
    const Furniture* furniture = currentFurniture();
    const RoomEquipment* slot = furniture ? furniture->GetEquipment(type) : nullptr;
    // Unlike Consume, a missing slot is not logged; it reads as an empty one.
    return slot ? slot->charge() : 0;
}

AnimalTarget* AnimalBox::GetTarget(AnimalTargetType type) {
    if (type == AnimalTargetType::outside || type == AnimalTargetType::flap_inside ||
        type == AnimalTargetType::flap_outside)
        return flap ? flap->GetTarget(type) : nullptr;
    return Room::GetTarget(type);
}

AnimalTarget* AnimalBox::GetRandomTarget(Vec3 pos) {
    Furniture* furniture = currentFurniture();
    if (!furniture)
        return nullptr;
    std::vector<AnimalTarget*> additional;
    // The way out is offered only while this room is not the selected one, its flap is open and
    // the patient's species is allowed outside.
    const bool watched = Room::selected.Get() == this;
    if (!watched && IsFlapOpen() && animal && AnimalFactory::instance &&
        AnimalFactory::instance->IsAllowedOutside(animal->certificate))
        if (AnimalTarget* door = flap->GetTarget(AnimalTargetType::flap_inside))
            additional.push_back(door);
    return furniture->GetRandomAnimalTarget(pos, additional);
}

AnimalTarget* AnimalBox::GetOutsideTarget(Vec3 posOld) {
    // There is one outside marker per flap, and each call moves it, so a pointer from an earlier
    // call sees the new position too. Without a run the marker stays where it is.
    AnimalTarget* target = flap ? flap->GetTarget(AnimalTargetType::outside) : nullptr;
    if (target && outdoorArea)
        outdoorArea->GetRandomTarget(*target, posOld);
    return target;
}

// The flap.

void BoxFlap::SetBox(AnimalBox* owner) {
    box = owner;
    if (!initialized) {
        targets = GetObject().GetAllBelow<AnimalTarget>(Search::all);
        initialized = true;
    }
}

bool BoxFlap::OnClick() {
    if (!open)
        SetOpen(true);
    else if (!box || !box->animal || !box->animal->IsOutsideBox())
        SetOpen(false);
    return true;
}

void BoxFlap::SetOpen(bool newOpen) {
    open = newOpen;
    if (auto* animator = GetObject().Get<Animator>())
        animator->SetBool("open", open);
    SoundPlayer::Play(SoundType::flap);
    if (open)
        QuestSystem::OnAction(ActionType::open_door);
}

AnimalTarget* BoxFlap::GetTarget(AnimalTargetType type) {
    for (AnimalTarget* target : targets)
        if (target->type == type)
            return target;
    Log::Error("BoxFlap.GetTarget: target of type {}not found in box {}", NameOf(type),
               box ? box->GetObject().Name() : std::string());
    return nullptr;
}

// The run.

void OutdoorArea::OnStarted() {
    GetObject().SetActive(false);
    Measure();
}

// Runs once, from OnStarted or from the first GetRandomTarget, whichever comes first.
void OutdoorArea::Measure() {
    if (initialized)
        return;
    const Vec3 position = GetObject().Position();
    const Vec3 scale = GetObject().LocalScale();
    // The object's position is the centre, and scale.y gives the depth along z. Position (10, 0,
    // 4) with scale (6, 2, 1) gives {7, 3, 6, 2}: x from 7 to 13, z from 3 to 5.
    rect = {position.x - scale.x * 0.5F, position.z - scale.y * 0.5F, scale.x, scale.y};
    initialized = true;
}

void OutdoorArea::GetRandomTarget(AnimalTarget& target, Vec3 posOld) {
    Measure();
    Object& marker = target.GetObject();
    // Draws again while the point is within 0.1 of the patient. The limit ends the search in a run
    // too small to offer such a point, and the last draw then stands.
    for (int attempt = 0; attempt < 9999; ++attempt) {
        const float r1 = Random::Value();
        const float r2 = Random::Value();
        marker.SetPosition({rect.x + r1 * rect.z, posOld.y, rect.y + r2 * rect.w});
        if (glm::length(marker.Position() - posOld) > 0.1F)
            return;
    }
}

// The door.

namespace {

constexpr int patientLayer = 11;

} // namespace

void Door::OnCreated() {
    animator = GetObject().Get<Animator>();
    audioS = GetObject().Get<AudioSource>();
    if (animator)
        animator->SetBool("open", false);
    if (auto* trigger = GetObject().Get<Trigger>()) {
        // Only patients open it, and a trigger that looks for them alone passes over all the rest at once.
        trigger->layers = LayerMask{1} << patientLayer;
        trigger->onEnter.Join(this, [this](Collider& other) { OnEnter(other); });
        // OnExit erases from colliders, so the null case walks a copy of the list.
        trigger->onExit.Join(this, [this, trigger](Collider* other) {
            if (other) {
                OnExit(other);
                return;
            }
            // A visitor that died: whoever the trigger no longer holds has gone.
            for (const Collider* each : std::vector(colliders))
                if (std::ranges::none_of(trigger->Inside(), [&](const Ref<Collider>& in) { return in.Get() == each; }))
                    OnExit(each);
        });
    }
}

void Door::Play() const {
    if (sound && audioS && Options::playSounds)
        audioS->PlayOneShot(sound);
}

void Door::OnEnter(const Collider& other) {
    // A collider is listed once however often it enters, since OnExit removes a single entry.
    if (other.GetObject().Layer() != patientLayer || std::ranges::find(colliders, &other) != colliders.end())
        return;
    colliders.push_back(&other);
    // Only the first patient opens the door. With two inside, the first to leave brings the list
    // from 2 to 1 and the door stays open; the second empties it and closes the door.
    if (colliders.size() != 1)
        return;
    for (const auto& part : parts)
        if (part)
            part->SetActive(false);
    if (animator)
        animator->SetBool("open", true);
    Play();
}

void Door::OnExit(const Collider* other) {
    // Looks up by address alone and never reads the collider, which may already be gone.
    const auto found = std::ranges::find(colliders, other);
    if (found == colliders.end())
        return;
    colliders.erase(found);
    if (!colliders.empty())
        return;
    for (const auto& part : parts)
        if (part)
            part->SetActive(true);
    if (animator)
        animator->SetBool("open", false);
    Play();
}

} // namespace vetora
