#pragma once

#include "core/session/IGlobal.h"
#include "platform/camera/MovePosition.h"

namespace vetora {

class CamOrbitInfo;
class Camera;

/// Borrows a camera and flies it over an ellipsoid, always looking at the centre. Its own object becomes that centre,
/// so it belongs below objects that are neither moved nor scaled.
class CamOrbit final : public IGlobal {
public:
    static inline Ref<CamOrbit> instance;

    /// Degrees for one unit of input.
    float rotationSpeedH = 360;
    float rotationSpeedV = 360;
    float maxRotationV = 60;
    float minRotationV = -60;
    float fov = 40;

    void Init() override {}

    /// Takes the camera, which stays where it is until `SetRot`, `AddRot` or `LerpToTarget`; those three need one.
    static void SetCenter(const CamOrbitInfo& info, Quat rotation, Camera& camera);
    static void SetCenter(Vec3 position, Vec3 size, Quat rotation, Camera& camera);
    /// Puts the camera at the origin of its former parent, whatever `keepCurrentPosition` says.
    static void ReleaseCam(bool keepCurrentPosition);

    static void AddRot(float rotDiffH, float rotDiffV);
    /// At 0, 0 the camera is on the orbit's +x axis.
    static void SetRot(float rotH, float rotV);
    static float RotH() { return instance->rotH; }
    static float RotV() { return instance->rotV; }

    static void FreezeLerpStart() { instance->lerpStartPos = GetCurrentPosition(); }
    static void LerpToTarget(const MovePosition& target, float progress);
    /// The default pose while no camera is held.
    static MovePosition GetCurrentPosition();

    VETORA_FIELDS(IGlobal, rotationSpeedH, rotationSpeedV, maxRotationV, minRotationV, fov)

    void OnCreated() override { instance = this; }

    Vec3 size{};
    Ref<Camera> cam;
    Ref<Object> prevParent;
    float prevFOV = 0;
    MovePosition lerpStartPos;
    float rotH = 0;
    float rotV = 0;
};

} // namespace vetora
