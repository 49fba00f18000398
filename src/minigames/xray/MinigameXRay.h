#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/base/Color.h"
#include "engine/content/Asset.h"
#include "engine/ui/Image.h"
#include "minigames/Button3D.h"
#include "minigames/DeviceMinigame.h"
#include "minigames/xray/XRayDataset.h"

#include <vector>

namespace vetora {

class CameraTarget;
class IClickable;
struct PointerEvent;

/// The x-ray in the x-ray room: the player holds the direction buttons to move the room's sensor head over the patient
/// until its light turns green over the place to be seen, then presses the scan button. The head lowers and rises
/// again, and the console shows the photo of the patient's condition.
class MinigameXRay final : public DeviceMinigame {
public:
    /// One per condition and class.
    std::vector<XRayDataset> datasets;
    Symptom symptomToHide{};
    /// The root of the props, which stand before the room's camera.
    Ref<Object> dockingPoint;
    Color colorRed{1, 0, 0, 1};
    Color colorYellow{1, 0.9F, 0, 1};
    Color colorGreen{0, 1, 0, 1};
    /// Across the floor, up to which the light is yellow.
    float distYellowMax = 0.3F;
    /// Across the floor, up to which the sensor is on the target.
    float distTargetMax = 0.08F;
    /// Of the travel per second, across (x) and along (y) the platform.
    Vec2 speed{0.3F, 0.3F};
    /// The console's picture.
    Ref<Image> picture;
    Asset<Clip> clip_init_console;
    Asset<Clip> clip_fade_out_console;
    Asset<Clip> clip_show_picture;
    /// Plays the console's clips.
    Ref<ClipPlayer> animation;
    Asset<Sound> soundMove;
    Asset<Sound> soundDown;
    Asset<Sound> soundReady;
    /// Volume a second by which the move sound fades once the button is let go.
    float audioFadeSpeedOut = 0.5F;
    Ref<Object> helpAnchorDirection;
    Ref<Object> helpAnchorReady;

    VETORA_FIELDS(DeviceMinigame, datasets, symptomToHide, dockingPoint, colorRed, colorYellow, colorGreen,
                  distYellowMax, distTargetMax, speed, picture, clip_init_console, clip_fade_out_console,
                  clip_show_picture, animation, soundMove, soundDown, soundReady, audioFadeSpeedOut,
                  helpAnchorDirection, helpAnchorReady)

public:
    std::vector<Ref<Button3D>> buttons;
    Ref<Button3D> scanButton;
    const XRayDataset* curDataset = nullptr;
    Ref<CameraTarget> dockingTarget;
    /// The patient's marker, or the projector when the patient has none.
    Ref<Object> target;
    Ref<ClipPlayer> aniWidth;
    Ref<ClipPlayer> aniDepth;
    Ref<ClipPlayer> aniHeight;
    Ref<Object> projector;
    /// The normalised times of the width and the depth travel.
    Vec2 currentPosition{};
    bool sensorAtPosition = false;
    /// How far the head lowers, as the normalised time of its travel down.
    float maxXRaySensorDown = 0.5F;
    Button3DType lastButton = Button3DType::undef;
    Ref<AudioSource> audio;

    void Init(TherapyID therapy, bool teleported) override;
    void SetPhase(MinigamePhase newPhase);
    void TakePicture();
    void UpdateSensor();
    void ResetLastButton();

private:
    void CheckContent() const override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void OnPointerDown(const PointerEvent& pointer, IClickable* clickable);
    void OnDrag(const PointerEvent& pointer, IClickable* clickable);
    void OnPointerUp(const PointerEvent& pointer, IClickable* clickable);
    /// The light of the projector: its spot and its lens.
    void SetLight(Color color) const;
    void ShowLight(bool show) const;
    void PlayConsole(const Asset<Clip>& clip) const;
    bool ConsolePlays() const;
};

} // namespace vetora
