#pragma once

#include "app/Components.h"
#include "core/patients/AnimalData.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Camera.h"
#include "minigames/Admission.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "platform/camera/CamControl.h"
#include "support/Finger.h"
#include "support/SceneTest.h"
#include "ui/ingame/IngameUI.h"
#include "ui/rewards/UIRewards.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

namespace vetora {

/// The game's own clinic with its device rooms furnished, the species and diseases, a camera rig, the input catcher,
/// the real minigame screen and the flying rewards, and a finger. `Admit` puts a patient into a room and goes in.
class DeviceRoom : public SceneTest {
protected:
    DeviceRoom() : SceneTest(true) {
        RegisterAllComponents(registry);
        Build(R"(
            object Scene
              instance diseases/diseases Diseases
              instance patients/patients Patients
              instance clinic/clinic Clinic
              object Rig
                CamInterface Eye
                CamControl cam=Rig
                object Eye
                  Camera fieldOfView=40
              object Player
                PlayerData id=playerData
              object Manager
                MinigameManager
                AudioSource
              object Catcher
                Canvas order=-100
                HitArea
                SceneInput
              instance minigames/ui/minigame Minigame
              instance items/inventory Inventory
              instance ui/rewards/rewards Rewards
              instance audio/players Players
        )");
        Step();
        Facility::instance->SetSaveData("", 2);
        MinigameManager::instance->SetSaveData("", 2);
        MinigameUI::instance->Init();
        UIRewards::instance->Init();
        IngameUI::targetXp = {200, 680};
        Step();
    }

    /// The flying rewards land before the scene goes.
    void TearDown() override {
        Run(3);
        SceneTest::TearDown();
    }

    static Room& RoomOf(std::string_view roomId) { return admission::RoomOf(roomId); }

    /// A patient of that look with that disease and phase in the furnished room of that id, which is then selected.
    AnimalData& Admit(std::string_view look, AnimalCertificate certificate, AnimalClass family, DiseaseID disease,
                      std::string_view roomId) {
        Room& room = RoomOf(roomId);
        room.SetDecoVariation(0, 1, false);
        AnimalData& patient =
            admission::Admit(resources, "animals/patients/" + std::string(look),
                             {.disease = disease, .family = family, .certificate = certificate}, ++patients, room);
        Step();
        return patient;
    }

    /// Where a point of the world is on the screen.
    static Vec2 OnScreen(const Object& object) {
        return Vec2(CamControl::GetCamera().WorldToScreen(object.Position()));
    }
    static IMinigame* game() { return MinigameManager::activeGame.Get(); }
    /// Presses and lets go of a thing of the scene.
    void Push(const Object& thing) {
        finger.Press(OnScreen(thing));
        Step();
        finger.Lift();
        Step();
    }

    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    int patients = 0;
};

} // namespace vetora
