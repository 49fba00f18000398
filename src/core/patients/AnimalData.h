#pragma once

#include "core/diseases/TherapyID.h"
#include "core/patients/AnimalCertificate.h"
#include "core/patients/AnimalClass.h"
#include "core/patients/AnimalSaveData.h"
#include "core/patients/FeedingClass.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vetora {

class AnimalBox;
class AnimalTarget;
class Room;
struct Item;

/// A patient. Until the patient record exists it only lies where it is put.
class AnimalData : public Component {
public:
    int id = 0;
    AnimalCertificate certificate = AnimalCertificate::undef;
    AnimalClass family = AnimalClass::undef;
    std::vector<FeedingClass> feeding;
    TherapyID nextTherapy = TherapyID::undef;
    AnimalBox* box = nullptr;
    Room* currentRoom = nullptr;
    /// From its making until it is first placed in a room.
    bool fresh = true;
    bool dischargeInProgress = false;
    AnimalSaveData saveData;

    virtual void SetRoom(Room* room, AnimalTarget* /*target*/) {
        currentRoom = room;
        fresh = false;
    }
    virtual void SetToTarget(AnimalTarget* /*target*/) {}
    virtual void BackToBox(bool /*findBox*/) {}
    virtual void OnDischarge() {}
    virtual void OnPayerPresensChanged(bool /*present*/) {}
    virtual bool OnItem(const Item* /*item*/, Vec3 /*pos*/, bool /*fromHelper*/) { return false; }
    virtual bool IsOutsideBox() const { return false; }
};

} // namespace vetora
