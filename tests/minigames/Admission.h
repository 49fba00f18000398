#pragma once

#include "core/patients/AnimalData.h"
#include "core/patients/AnimalSaveData.h"
#include "engine/content/Resources.h"
#include "engine/scene/Template.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vetora::admission {

/// The clinic's room of that id.
inline Room& RoomOf(std::string_view roomId) {
    for (DecoContainer* container : Facility::GetAllDecoContainer())
        if (auto* found = dynamic_cast<Room*>(container); found && found->roomID() == roomId)
            return *found;
    throw std::logic_error("no room " + std::string(roomId));
}

/// What a patient is admitted with; an undefined certificate keeps the template's own.
struct Case {
    DiseaseID disease;
    AnimalClass family;
    AnimalCertificate certificate = AnimalCertificate::undef;
    int phase = 0;
};

/// A patient made from the template, with a record of the case, in the room, which is then the selected one.
inline AnimalData& Admit(Resources& resources, std::string_view templateName, const Case& what, int id, Room& room) {
    Object& made = resources.Load<Template>(std::string(templateName))->Instantiate();
    AnimalData& patient = made.Require<AnimalData>();
    if (what.certificate != AnimalCertificate::undef)
        patient.certificate = what.certificate;
    AnimalSaveData record;
    record.id = id;
    record.disease = what.disease;
    record.diseasePhase = what.phase;
    record.certificate = patient.certificate;
    record.family = what.family;
    patient.SetSaveData(record, {});
    room.SetAnimal(&patient, false);
    Room::selected = &room;
    return patient;
}

/// Takes the patient out of whichever room holds it, and away.
inline void SendAway(AnimalData& patient) {
    for (DecoContainer* container : Facility::GetAllDecoContainer())
        if (container->animal == &patient) {
            container->RemoveAnimal();
            container->animal = nullptr;
        }
    patient.GetObject().Destroy();
}

} // namespace vetora::admission
