#pragma once

#include "app/Components.h"
#include "core/patients/AnimalData.h"
#include "engine/audio/Sound.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Camera.h"
#include "minigames/Admission.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "platform/camera/CamControl.h"
#include "platform/services/Options.h"
#include "support/AudioCapture.h"
#include "support/Finger.h"
#include "support/SceneTest.h"
#include "ui/rewards/UIRewards.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <cstddef>

namespace vetora {

/// The game's own clinic with a new game's furniture, a camera rig, the input catcher, the minigame screen with the
/// examination's overlay, the item bar and the flying rewards, and a finger. `Admit` puts a patient of a look into a
/// room and goes in.
class PatientRoom : public SceneTest {
protected:
    PatientRoom() : SceneTest(true) {
        RegisterAllComponents(registry);
        Options::playSounds = true;
        Build(R"(
            object Scene
              instance diseases/diseases Diseases
              instance clinic/clinic Clinic
              object Rig
                CamInterface Eye
                CamControl cam=Rig
                object Eye
                  Camera
              object Orbit
                CamOrbit
              object Manager
                MinigameManager
                AudioSource
              object Catcher
                Canvas order=-100
                HitArea
                SceneInput
              object Minigame
                Canvas
                MinigameUI screensParent=Screens
                object Screens
                  instance minigames/examination/screen Examination
              instance items/inventory Inventory
              instance ui/rewards/rewards Rewards
              instance audio/players Players
        )");
        Step();
        Facility::instance->SetSaveData("", 2);
        MinigameManager::instance->SetSaveData("", 2);
        MinigameUI::instance->Init();
        UIRewards::instance->Init();
        Step();
    }

    ~PatientRoom() override { Options::playSounds = false; }

    /// A patient of that look with that disease, in the room of that id, which is then the selected one.
    AnimalData& Admit(std::string_view look, AnimalClass family, DiseaseID disease,
                      std::string_view roomId = "examination") {
        AnimalData& patient =
            admission::Admit(resources, "animals/patients/" + std::string(look), {.disease = disease, .family = family},
                             ++patients, admission::RoomOf(roomId));
        Step();
        return patient;
    }

    /// Whether a voice of that effect has been started since the last call.
    bool Heard(std::string_view sound) {
        const auto wanted = resources.Load<Sound>(std::string(sound));
        const auto since = speaker.voices.begin() + static_cast<std::ptrdiff_t>(heardUpTo);
        const bool heard = std::any_of(since, speaker.voices.end(),
                                       [&](const AudioCapture::Voice& voice) { return voice.sound == wanted; });
        heardUpTo = speaker.voices.size();
        return heard;
    }

    /// Where a point of the world is on the screen.
    static Vec2 OnScreen(Vec3 point) { return Vec2(CamControl::GetCamera().WorldToScreen(point)); }

    AudioCapture speaker;
    std::size_t heardUpTo = 0;
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    int patients = 0;
};

} // namespace vetora
