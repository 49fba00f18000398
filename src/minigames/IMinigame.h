#pragma once

#include "core/diseases/TherapyID.h"
#include "core/movement/AnimalAnimEventType.h"
#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/Button3DType.h"
#include "minigames/HidableObjectType.h"
#include "minigames/MinigameAnimatorEventType.h"
#include "minigames/MinigameButtonID.h"
#include "minigames/MinigamePhase.h"
#include "minigames/MinigameScreenID.h"
#include "ui/itembar/IInventoryListener.h"
#include "world/rooms/AnimalTarget.h"

#include <string>

namespace vetora {

class IMinigameScreen;

/// The base of every treatment minigame: the root component of a template whose children are its props. It shows the
/// hint and its screen, moves the patient to its place, shows the help hand after the player has been idle for a
/// while, finishes once the flying rewards have landed, and closes by the back key, the store or its close button.
/// Its class drives the phases; the base reacts to waitForPlayer, done and finished.
class IMinigame : public Component, public IInventoryListener {
public:
    /// Idle seconds in waitForPlayer before the help hand shows.
    static constexpr float helpDelay = 3.0F;

    /// What it plays and reports; equal to the name of its template.
    TherapyID therapy = TherapyID::undef;
    MinigameScreenID screenID = MinigameScreenID::none;
    /// Where the patient stands for it.
    AnimalTargetType animalTarget = AnimalTargetType::std;
    /// The patient animator's "minigame" value while it runs.
    int animatorMinigameState = 0;
    /// Empty hides the hint line.
    std::string locaHint;
    Ref<Object> helpAnchorStart;
    Ref<Object> helpAnchorTarget;
    HidableObjectType objectsToHideInRoom = HidableObjectType::undef;
    HidableObjectType objectsToShowInRoom = HidableObjectType::undef;
    int rewardXP = 0;
    /// Seconds between the last flying reward landing and the finish.
    float waitAfterFinish = 0;

    VETORA_FIELDS(Component, therapy, screenID, animalTarget, animatorMinigameState, locaHint, helpAnchorStart,
                  helpAnchorTarget, objectsToHideInRoom, objectsToShowInRoom, rewardXP, waitAfterFinish)

public:
    MinigamePhase phase = MinigamePhase::waitForItem;
    /// A finger gesture of the minigame is under way.
    bool dragActive = false;
    /// Seconds in waitForPlayer without a gesture.
    float idleCounter = 0;
    /// Shared by the minigame's rays.
    RayHit hitInfo;
    /// The props, parked with the manager at the finish and destroyed at once on a close.
    Ref<Object> delayedDestructable;
    bool useAlternateHelpObject = false;
    /// False: the finish only reports and destroys, and leaves screen, camera and patient where they are.
    bool continueAfterMinigame = true;

    /// Its entry of the screen table, or none.
    IMinigameScreen* screen() const;

    /// Right after the manager created it. Classes do their own set-up, then call this.
    virtual void Init(TherapyID therapy, bool teleported);
    /// Just before the manager destroys it.
    virtual void DeInit(bool success);
    /// On a close: the props go at once.
    virtual void Reset();
    void OnItemDrag(const Item& /*item*/, Vec3 /*screenPoint*/) override {}
    void OnItemMove(const Item& /*item*/, Vec3 /*screenPoint*/) override {}
    void OnItemDrop(const Item& /*item*/, Vec3 /*screenPoint*/, DropTargetType /*uiTarget*/) override {}
    void OnItemClick(const Item& /*item*/, Vec3 /*screenPoint*/) override {}
    /// By the back key, the store or the close button: reports success once the step was achieved.
    virtual void OnClose();
    virtual void OnButton(MinigameButtonID id);
    virtual void OnEvent(MinigameAnimatorEventType /*type*/) {}
    virtual void OnAnimalEvent(AnimalAnimEventType /*type*/) {}
    /// Asked by the chart before it leaves the minigame.
    virtual bool OnUIWantsToClose(bool /*leaveRoom*/) { return true; }
    /// Asked by the chart before it teleports away.
    virtual void DontContinueAfter();

    void ShowHelp(bool show);
    void SetHelpAnchor(Object* anchor) { SetHelpAnchors(anchor, anchor); }
    void SetHelpAnchors(Object* start, Object* target);
    void InitHelp();
    /// The 3D button under a screen point; with `press`, only a normal one, which is then pressed.
    Button3DType GetButtonUnderFinger(Vec2 screenPoint, bool press);
    /// The guard of the touch games: a finger counts when nothing of the interface but the scene's own catcher lies
    /// under it.
    static bool IsOnScene(Vec2 screenPoint);
    /// The prop, touch plane or 3D button under a point, through the shared hit record.
    Object* PropAt(Vec2 screenPoint);
    /// The patient's body collider under a point, through the shared hit record.
    Object* PatientAt(Vec2 screenPoint);
    /// Experience points flying from the middle of the screen, or from a point of it.
    static void RewardXP(int value);
    static void RewardXP(int value, Vec2 screenPoint);
    /// Finishes after the camera has gone back to the room.
    void StartCamBack();

protected:
    void OnCreated() override;
    /// Classes with a frame of their own run it first and then this.
    void OnFrame() override;

private:
    void OnCamBack();
};

} // namespace vetora
