/*
 * Hangs a minigame's props below a camera marker on the selected patient and cuts the camera to
 * such a marker. Docking comes first, as it finds the target that the cut needs.
 */
#include "minigames/DeviceDock.h"

#include "core/body/AnimalObjects.h"
#include "core/patients/AnimalData.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CameraTarget.h"
#include "platform/toolkit/Instantiater.h"
#include "world/rooms/Room.h"

namespace vetora {

// Without props the marker is still looked up and returned.
CameraTarget* DeviceDock::Dock(Object* props, AnimalObjectType type, AnimalObjectPosition pos) {
    AnimalData* animal = Room::selectedAnimal();
    if (!animal || !animal->animalObjects)
        return nullptr;
    auto* target = animal->animalObjects->GetObjectComponent<CameraTarget>(type, pos);
    if (target && props)
        Instantiater::SetAsParentAndReset(*props, &target->GetObject());
    return target;
}

void DeviceDock::CutTo(CameraTarget& target) {
    CamControl::SetMode(CamMode::fix, target, 0);
}

} // namespace vetora
