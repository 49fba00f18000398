/*
 * Carries a minigame from its set-up to the report that it is over. `Init` prepares screen, room
 * and patient; then `OnFrame` watches the phase that the derived class sets. The report to the
 * manager comes by one of three ways: from `OnFrame` once the rewards have landed, from
 * `OnCamBack` after the camera's return, or from `OnClose`. Each sets the phase to finished, at
 * which `OnFrame` does nothing more.
 */
#include "minigames/IMinigame.h"

#include "core/body/AnimalObjects.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "core/session/Game.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Time.h"
#include "minigames/Button3D.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "minigames/SimpleHelpScreen.h"
#include "platform/camera/CamControl.h"
#include "platform/input/SceneInput.h"
#include "ui/rewards/UIRewards.h"
#include "world/rooms/Room.h"

namespace vetora {
namespace {

// None if there is no screen or one of another kind; the callers then skip the help.
SimpleHelpScreen* HelpScreenOf(const IMinigame& game) {
    return dynamic_cast<SimpleHelpScreen*>(game.screen());
}

} // namespace

IMinigameScreen* IMinigame::screen() const {
    return MinigameUI::Screen(screenID);
}

void IMinigame::OnCreated() {
    useAlternateHelpObject = false;
}

// Works from the fields, not the arguments. Screen and hint are set even when no room is selected;
// props and patient are then left alone.
void IMinigame::Init(TherapyID /*therapy*/, bool /*teleported*/) {
    MinigameUI::SetHintText(locaHint);
    MinigameUI::SetScreen(screenID);
    MinigameUI::HideHintProgress();
    InitHelp();
    Room* room = Room::selected.Get();
    if (!room)
        return;
    room->HideObjects(objectsToHideInRoom, true);
    room->HideObjects(objectsToShowInRoom, false);
    if (AnimalData* patient = Room::selectedAnimal())
        patient->OnMinigame(therapy, false, false, animatorMinigameState);
    room->SetAnimalToTarget(animalTarget);
}

void IMinigame::DeInit(bool /*success*/) {
    // The patient the game began with: a teleport may have changed the room by now.
    if (AnimalData* patient = MinigameManager::startAnimal(); patient && patient->animalObjects)
        patient->animalObjects->EnableAllColliders(false);
}

// The reference is cleared, so a second call destroys nothing.
void IMinigame::Reset() {
    if (delayedDestructable) {
        delayedDestructable->Destroy();
        delayedDestructable = nullptr;
    }
}

void IMinigame::OnFrame() {
    // A drag pauses the count without resetting it. Once the count has passed the delay, as in
    // 2.99 + 0.02 = 3.01, this branch stays shut, so the hand is not raised again until the
    // counter is set back.
    if (phase == MinigamePhase::waitForPlayer && !dragActive && idleCounter <= helpDelay) {
        idleCounter += Time::Delta();
        if (idleCounter >= helpDelay)
            if (SimpleHelpScreen* help = HelpScreenOf(*this))
                help->ShowHelp(true, useAlternateHelpObject);
    } else if (phase == MinigamePhase::done && UIRewards::isEmpty()) {
        // Counts the field itself down, and only while no rewards are flying. The finish follows
        // in the next frame after it reaches 0 or less.
        if (waitAfterFinish > 0) {
            waitAfterFinish -= Time::Delta();
            return;
        }
        phase = MinigamePhase::finished;
        MinigameUI::Hide();
        MinigameManager::DelayedDestruction(delayedDestructable.Get());
        MinigameManager::OnMinigameFinished(therapy, true, false, continueAfterMinigame);
    }
}

void IMinigame::OnClose() {
    // The event is left first, so that the end of the camera's move cannot finish the game a
    // second time through `OnCamBack`.
    if (phase == MinigamePhase::waitForCamBack) {
        CamControl::onTransitionFinished.Leave(this, &IMinigame::OnCamBack);
        MinigameManager::CamToRoom(CamControl::transitionStandardTime);
    }
    Inventory::Cleanup();
    MinigameManager::DelayedDestruction(delayedDestructable.Get());
    // Must be read before the phase is overwritten below, or every close would count as a success.
    const bool success =
        phase == MinigamePhase::waitForRemoval || phase == MinigamePhase::done || phase == MinigamePhase::finished;
    MinigameManager::OnMinigameFinished(therapy, success, true, true);
    phase = MinigamePhase::finished;
}

void IMinigame::OnButton(MinigameButtonID id) {
    if (id == MinigameButtonID::close)
        OnClose();
}

// Heeded only by the finish in `OnFrame`; a close and the camera's return pass true regardless.
void IMinigame::DontContinueAfter() {
    continueAfterMinigame = false;
}

void IMinigame::ShowHelp(bool show) {
    if (SimpleHelpScreen* help = HelpScreenOf(*this))
        help->ShowHelp(show, useAlternateHelpObject);
}

void IMinigame::SetHelpAnchors(Object* start, Object* target) {
    if (SimpleHelpScreen* help = HelpScreenOf(*this))
        help->SetAnchors(start, target);
}

void IMinigame::InitHelp() {
    if (SimpleHelpScreen* help = HelpScreenOf(*this))
        help->SetHelp(helpAnchorStart.Get(), helpAnchorTarget.Get(), false);
}

// A lone hit on the scene's catcher counts as free; a second hit means that something of the
// interface lies there too.
bool IMinigame::IsOnScene(Vec2 screenPoint) {
    const std::vector<Object*> hits = PointerSystem::HitsAt(screenPoint);
    if (hits.empty())
        return true;
    return hits.size() == 1 && SceneInput::instance && hits.front() == &SceneInput::InstanceGameObject();
}

// Each ray writes to the same `hitInfo`, so read it before casting the next one.
Object* IMinigame::PropAt(Vec2 screenPoint) {
    return SceneInput::Raycast(screenPoint, MinigameManager::layerMask, hitInfo);
}

Object* IMinigame::PatientAt(Vec2 screenPoint) {
    return SceneInput::Raycast(screenPoint, Game::layerMaskAnimal, hitInfo);
}

// Answers undef when there is no button, and with `press` also when the button is not in its
// normal state. Without `press` the state is ignored, so a deactivated button is reported too.
Button3DType IMinigame::GetButtonUnderFinger(Vec2 screenPoint, bool press) {
    Object* hit = PropAt(screenPoint);
    Button3D* button = hit ? hit->Get<Button3D>() : nullptr;
    if (!button)
        return Button3DType::undef;
    if (press) {
        if (button->state != Button3DState::normal)
            return Button3DType::undef;
        button->SetState(Button3DState::pressed);
    }
    return button->type;
}

void IMinigame::RewardXP(int value) {
    if (value > 0)
        UIRewards::Add(FlyingObjectType::xp, value);
}

void IMinigame::RewardXP(int value, Vec2 screenPoint) {
    if (value > 0)
        UIRewards::Add(FlyingObjectType::xp, value, screenPoint);
}

// The guard keeps a second call from joining the event twice. While the phase is waitForCamBack,
// `OnFrame` does nothing, so only the camera's event or a close ends the game.
void IMinigame::StartCamBack() {
    if (phase == MinigamePhase::waitForCamBack || phase == MinigamePhase::finished)
        return;
    CamControl::onTransitionFinished.Join(this, &IMinigame::OnCamBack);
    MinigameManager::CamToRoom(CamControl::transitionStandardTime);
    phase = MinigamePhase::waitForCamBack;
}

void IMinigame::OnCamBack() {
    // The event is left at once, since the end of a later camera move would otherwise report the
    // finish again.
    CamControl::onTransitionFinished.Leave(this, &IMinigame::OnCamBack);
    phase = MinigamePhase::finished;
    MinigameUI::Hide();
    MinigameManager::DelayedDestruction(delayedDestructable.Get());
    MinigameManager::OnMinigameFinished(therapy, true, false, true);
}

} // namespace vetora
