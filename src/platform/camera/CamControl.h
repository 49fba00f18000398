#pragma once

#include "engine/base/Event.h"
#include "platform/camera/CamMode.h"
#include "platform/camera/CameraTarget.h"
#include "platform/camera/MovePosition.h"

namespace vetora {

class CamInterface;
class Camera;
class IClickable;
struct PointerEvent;

/// Moves the scene's camera rig: from pose to pose for the game, and by drag and pinch for the player. It also hands
/// taps to what was tapped.
class CamControl final : public Component {
public:
    static constexpr float transitionStandardTime = 0.5F;
    static constexpr float dragSpeedAddFactor = 0.7F;
    static constexpr float dragSpeedFadeFactor = 0.9F;

    static inline Ref<CamControl> instance;
    /// Writing it moves nothing.
    static inline CamMode mode = CamMode::none;
    /// Raised when a transition ends, and in every frame in which a pan or a zoom moves the camera. For a jump it is
    /// raised before the rig has moved and `mode` has changed.
    static inline Event<> onTransitionFinished;

    /// The zoom level, from 0 to 1, of the first free mode.
    float startZoomFactor = 0;
    Ref<CamInterface> cam;
    std::vector<Ref<CameraTarget>> standardTargets;

    /// Takes the camera to a pose in `time` seconds. 0 jumps, and a negative time is the standard one.
    static void SetMode(CamMode newMode, Vec3 position, Vec3 euler, float fov, float time = transitionStandardTime);
    static void SetMode(CamMode newMode, const MovePosition& pose, float time = transitionStandardTime);
    static void SetMode(CamMode newMode, CameraTarget& target, float time = transitionStandardTime);
    /// False, and nothing happens, if no standard target has the type.
    static bool SetMode(CamMode newMode, CameraTargetType type, float time = transitionStandardTime);
    /// Keeps the rotation and the field of view.
    static void SetMode(CamMode newMode, Vec3 position, float time);
    /// Goes to the leave target of what was tapped last, else to the last free pose, else to the start target.
    /// It never jumps, whatever `instant` says.
    static void SetFreeMode(bool instant);

    static bool IsAtTarget() { return instance->transitionProgress >= 1; }
    static Camera& GetCamera();
    static Vec3 GetCurrentPosition() { return instance->curPosition.pos; }

    /// Offers a tap to the clickable, if there is one, and then to its click target.
    static void OnClickable(IClickable* clickable);

    VETORA_FIELDS(Component, startZoomFactor, cam, standardTargets)

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void OnZoom(float change);
    void OnTap(const PointerEvent& pointer, Object* hit);
    void OnDrag(const PointerEvent& pointer);
    void OnDragEnd() { dragActiv = false; }

    void GoTo(CamMode newMode, const MovePosition& pose, float time);
    void AdvanceTransition();
    void AdvanceZoom();
    void Coast();
    void FollowPan();
    /// `step` is in fractions of the screen.
    void Pan(Vec2 step);
    void Apply();

    MovePosition curPosition;
    MovePosition startPosition;
    MovePosition targetPosition;
    std::optional<MovePosition> lastFreePosition;
    float curZoom = 0;
    float targetZoom = 0;
    float lastFreeZoom = 0;
    float transitionProgress = 1;
    float transitionSpeed = 0;
    Ref<IClickable> lastClickable;
    bool dragActiv = false;
    /// The smoothed drag step of one frame, which runs on after the finger has lifted.
    Vec2 dragSpeed{};
    /// The pose or the zoom has changed and the rig does not show it yet.
    bool calculated = false;
};

} // namespace vetora
