#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/base/Color.h"
#include "engine/content/Asset.h"
#include "engine/particles/Particles.h"
#include "engine/render/Quad.h"
#include "engine/ui/Text.h"
#include "minigames/Button3D.h"
#include "minigames/DeviceMinigame.h"

#include <array>
#include <vector>

namespace vetora {

class AnimalData;
class CameraTarget;
class IClickable;
struct PointerEvent;
enum class Symptom : int;

/// The stress test in the cardio room: the patient walks on the treadmill while the monitor sweeps its heart trace and
/// shows its pulse. The player presses start, then the speed button once each level has been reached, and stop at the
/// top; a weak heart climbs higher and turns the display yellow and then red.
class MinigameCardio final : public DeviceMinigame {
public:
    /// Seconds of the pulse's climb to the next level.
    float timeForLevel = 5;
    /// One per level above the first.
    std::vector<Ref<Object>> levelBars;
    /// The start, the running loop, and last the stop.
    std::vector<Asset<Sound>> soundsTreadmill;
    Asset<Sound> soundPeep;
    Ref<AudioSource> audioPeep;
    Ref<AudioSource> audioMachine;
    Ref<Object> helpAnchorSpeed;
    Ref<Object> helpAnchorStop;
    /// Treadmill and walking speed added per level above the first.
    float speedPerLevel = 0.1F;
    /// Width of the random factor on the species' pulses.
    float pulseVariationRange = 0.05F;
    /// Sweeps of the monitor per second.
    float monitorRefreshRate = 1;
    /// Beats of trace across the monitor at the highest pulse.
    float maxMonitorTiling = 3;
    Symptom symptomToHide{};
    Ref<Button3D> btnStart;
    Ref<Button3D> btnStop;
    Ref<Button3D> btnSpeed;
    /// The new and the old trace.
    std::vector<Ref<Quad>> imgMonitor;
    Ref<Text> txtPulse;
    Ref<Particles> particlesSuccess;
    /// The root of the props, which stand before the room's camera.
    Ref<Object> dockingPoint;

    VETORA_FIELDS(DeviceMinigame, timeForLevel, levelBars, soundsTreadmill, soundPeep, audioPeep, audioMachine,
                  helpAnchorSpeed, helpAnchorStop, speedPerLevel, pulseVariationRange, monitorRefreshRate,
                  maxMonitorTiling, symptomToHide, btnStart, btnStop, btnSpeed, imgMonitor, txtPulse, particlesSuccess,
                  dockingPoint)

public:
    static constexpr Color green{0, 1, 0, 1};
    static constexpr Color yellow{1, 235.F / 255, 4.F / 255, 1};
    static constexpr Color red{1, 0, 0, 1};

    Ref<CameraTarget> dockingTarget;
    int numLevel = 0;
    std::vector<float> levelPulse;
    int levelYellow = 0;
    int levelRed = 0;
    /// 0 before the start, 1 after it, one more per speed press.
    int currentLevel = 0;
    /// Of the climb to `currentLevel`; 1 once it is reached.
    float currentProgress = 1;
    /// Beats a minute.
    float currentPulse = 0;
    Button3DType lastButton = Button3DType::undef;
    std::array<Vec3, 2> posMonitor{};
    std::array<Vec3, 2> sizeMonitor{};
    /// Texture offsets of the current and the previous trace.
    std::array<float, 2> randMonitor{};
    std::array<float, 2> curMonitorTiling{1, 1};
    float currentMonitorProgress = 0;
    Ref<ClipPlayer> aniTreadmill;
    float pulseMin = 0;
    float pulseMax = 0;
    float peepCounter = 0;

    void Init(TherapyID therapy, bool teleported) override;
    void SetPhase(MinigamePhase newPhase);
    void SetColor(Color color);

private:
    void CheckContent() const override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void OnPointerDown(const PointerEvent& pointer, IClickable* clickable);
    void OnPointerUp(const PointerEvent& pointer, IClickable* clickable);
    void Press(Button3DType button);
    void Climb();
    void SweepMonitor();
    void Beep();
    void ShowPulse();
    /// The species' treadmill speed, 1 without species data.
    float TreadmillSpeed() const;

    /// The patient that the game began with, which its clean-up gives back its walk.
    Ref<AnimalData> startPatient;
};

} // namespace vetora
