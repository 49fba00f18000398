#pragma once

#include "core/body/AnimalObjectPosition.h"
#include "core/body/AnimalObjectType.h"

namespace vetora {

class CameraTarget;
class Object;

/// Where the device minigames put their props: below the camera of one of the patient's markers, so that they stand
/// in the view that the camera cuts to.
class DeviceDock {
public:
    /// Hangs `props` below the selected patient's marker of that kind and place, with its own transform reset, and
    /// answers the marker's camera; none, after the marker's own message, when the patient lacks it.
    static CameraTarget* Dock(Object* props, AnimalObjectType type, AnimalObjectPosition pos);
    /// The camera cuts to the target at once.
    static void CutTo(CameraTarget& target);
};

} // namespace vetora
