#pragma once

#include "engine/audio/Sound.h"
#include "engine/content/Asset.h"
#include "platform/input/Clickable.h"
#include "world/rooms/Room.h"

#include <vector>

namespace vetora {

class AnimalBox;
class Animator;
class AudioSource;
class Collider;

/// The invisible rectangle of a box's outdoor run.
class OutdoorArea final : public Component {
public:
    /// x minimum, z minimum, width, depth.
    Vec4 rect{};
    bool initialized = false;

    /// Moves the target to a random point of the run, away from where the patient stands.
    void GetRandomTarget(AnimalTarget& target, Vec3 posOld);

    void OnStarted() override;
    void Measure();
};

/// The flap through which a patient walks out into its run.
class BoxFlap final : public Clickable {
public:
    bool open = false;
    std::vector<AnimalTarget*> targets;
    AnimalBox* box = nullptr;
    bool initialized = false;

    bool OnClick() override;
    void SetOpen(bool newOpen);
    AnimalTarget* GetTarget(AnimalTargetType type);
    void SetBox(AnimalBox* owner);
};

/// A box where an inpatient stays between its steps: eats, drinks, sleeps and goes out.
class AnimalBox final : public Room {
public:
    Ref<BoxFlap> flap;
    Ref<OutdoorArea> outdoorArea;

    void OnFlap();
    bool IsFlapOpen() const;
    bool Consume(RoomEquipmentType type, float value);
    float GetCharge(RoomEquipmentType type) const;
    AnimalTarget* GetTarget(AnimalTargetType type) override;
    AnimalTarget* GetRandomTarget(Vec3 pos) override;
    AnimalTarget* GetOutsideTarget(Vec3 posOld);

    VETORA_FIELDS(Room, outdoorArea)

protected:
    void OnCreated() override;
};

/// Opens while a patient walks through it.
class Door final : public Component {
public:
    std::vector<Ref<Object>> parts;
    Asset<Sound> sound;
    /// Not consulted: patients walk on layer 11.
    int layer = 11;

    Animator* animator = nullptr;
    AudioSource* audioS = nullptr;
    std::vector<const Collider*> colliders;

    void OnEnter(const Collider& other);
    void OnExit(const Collider* other);

    VETORA_FIELDS(Component, parts, sound, layer)

    void OnCreated() override;

private:
    void Play() const;
};

} // namespace vetora
