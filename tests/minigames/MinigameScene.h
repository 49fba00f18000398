#pragma once

#include "core/diseases/Diseases.h"
#include "engine/input/Input.h"
#include "minigames/IMinigame.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "minigames/SimpleHelpScreen.h"
#include "platform/camera/CamControl.h"
#include "ui/screens/UIManager.h"
#include "world/ClinicScene.h"

#include <vector>

namespace vetora {

/// A minigame that keeps its props below the scene's root, as the real ones hand theirs to the patient, and tells what
/// reached it.
class TestGame final : public IMinigame {
public:
    int inits = 0;
    bool teleported = false;
    std::vector<bool> deInits;
    std::vector<MinigameAnimatorEventType> events;
    std::vector<AnimalAnimEventType> animalEvents;

    void Init(TherapyID step, bool wasTeleported) override {
        ++inits;
        teleported = wasTeleported;
        if (Object* props = GetObject().Find("Props")) {
            props->SetParent(nullptr);
            delayedDestructable = props;
        }
        IMinigame::Init(step, wasTeleported);
    }
    void DeInit(bool success) override {
        deInits.push_back(success);
        IMinigame::DeInit(success);
    }
    void OnEvent(MinigameAnimatorEventType type) override { events.push_back(type); }
    void OnAnimalEvent(AnimalAnimEventType type) override { animalEvents.push_back(type); }
};

/// The small clinic with a camera rig, the interface's states, a minigame screen with two help screens, the minigame
/// manager, and templates for cleaning (any room), the x-ray (its own room, back to the box), the examination, the
/// discharge and the ultrasound (a room the clinic lacks). Food has a therapy but no template.
class MinigameScene : public ClinicScene {
protected:
    MinigameScene() {
        registry.Add<TestGame>("TestGame");
        if (!registry.FindType("InventoryFrameStd"))
            registry.Add<InventoryFrameStd>("InventoryFrameStd");
        DefineStep(TherapyID::cleanBox, {RoomType::undef});
        DefineStep(TherapyID::xray, {RoomType::xray}, true);
        DefineStep(TherapyID::examination, {RoomType::undef});
        DefineStep(TherapyID::discharge, {RoomType::undef});
        DefineStep(TherapyID::ultrasonic, {RoomType::ultrasonic});
        DefineStep(TherapyID::giveFood, {RoomType::undef});
        DiseaseInfo fleas;
        fleas.id = DiseaseID::D_flea;
        fleas.therapies = {TherapyID::cleanBox, TherapyID::xray};
        Diseases::diseases.at(IndexOf(DiseaseID::D_flea)) = fleas;
        for (const TherapyID step : {TherapyID::cleanBox, TherapyID::xray, TherapyID::examination, TherapyID::discharge,
                                     TherapyID::ultrasonic})
            AddContent("object minigames/" + NameOf(step) + "\n  TestGame therapy=" + NameOf(step) +
                       " screenID=rub rewardXP=0\n  object Props\n");
        Build(R"(
            object Stage
              object Rig
                CamInterface Eye
                CamControl cam=Rig standardTargets=Start
                object Eye
                  Camera
              object Start at=0,20,0
                Camera enabled=false
                CameraTarget start
              object Orbit
                CamOrbit
              object Manager
                MinigameManager id=minigames
                AudioSource
              object Interface
                Canvas
                UIManager
                  states
                    - start id=start visibleGroups=Hud isGamestate=true
                    - ingame id=ingame visibleGroups=Hud isGamestate=true
                    - room id=room visibleGroups=Hud isGamestate=true
                    - minigame id=minigame visibleGroups=Hud,Minigame
                    - clipboard id=clipboard visibleGroups=Hud
                object Hud
                  UIGroup
                object Minigame
                  MinigameUI objHint=Hint textHint=Hint objHintProgress=Progress sliderHintProgress=Progress \
                      textHintProgress=Progress/Label screensParent=Screens
                  object Hint
                    Rect
                    Text
                  object Progress
                    Rect
                    Slider
                    object Label
                      Rect
                      Text
                  object Screens
                    Rect anchor=fill
                    object Rub
                      Rect anchor=fill
                      SimpleHelpScreen id=rub helpObject=Hand helpObjectAlternate=Turn
                      object Hand active=false
                        Rect size=10
                      object Turn active=false
                        Rect size=10
                    object Bandage
                      Rect anchor=fill
                      IMinigameScreen id=bandage
        )");
        // Each room's camera stands somewhere else, so that a test can tell which room it shows.
        clinic->Find("Main/Reception/Cam")->SetPosition({0, 3, 6});
        clinic->Find("Main/Xray/Cam")->SetPosition({12, 3, 6});
        clinic->Find("Main/CatBox/Cam")->SetPosition({24, 3, 6});
        Inventory::instance->frameStd = &Build("object Bar\n  InventoryFrameStd\n").Require<InventoryFrameStd>();
        MinigameManager::instance->Init();
        MinigameManager::instance->SetSaveData("", 2);
        for (const Ref<UIGroup>& group : UIManager::groups)
            group->Init();
        Step();
    }

    static void DefineStep(TherapyID id, std::vector<RoomType> rooms, bool leaveToBox = false) {
        Therapy therapy;
        therapy.id = id;
        therapy.type = TherapyType::undef;
        therapy.rooms = std::move(rooms);
        therapy.leaveToBox = leaveToBox;
        Diseases::therapies.at(IndexOf(id)) = therapy;
    }

    static MinigameManager& manager() { return *MinigameManager::instance; }
    static TestGame* game() { return dynamic_cast<TestGame*>(MinigameManager::activeGame.Get()); }
    /// The props of the running game, to see whether they have gone after a frame.
    static Ref<Object> Props() { return game() ? game()->delayedDestructable : Ref<Object>(); }

    /// Both moments of the overlay.
    void Covered() { facility().OnTeleport(false); }
    void Uncovered() { facility().OnTeleport(true); }

    /// A cat with fleas in a room, the room selected.
    AnimalData& CatIn(Room& place) {
        AnimalData& cat = Patient(AnimalClass::small_cat);
        cat.saveData().disease = DiseaseID::D_flea;
        place.SetAnimal(&cat, true);
        Room::selected = &place;
        return cat;
    }

    Input input;
};

} // namespace vetora
