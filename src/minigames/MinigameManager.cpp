/*
 * Takes a therapy from request to cleaned-up game. StartMinigame creates the game at once when the
 * room suits it; otherwise it starts a teleport, and OnTeleport creates the game while the therapy
 * waits in nextTherapy. A game that ends reports to OnMinigameFinished, which records the result,
 * destroys the game and chooses the next view or teleport. The teleport callbacks do their
 * switching on the call with false. Input and animation events go straight to activeGame.
 */
#include "minigames/MinigameManager.h"

#include "core/diseases/Diseases.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/XmlRecord.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CamOrbit.h"
#include "platform/services/Options.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/lexicon/Lexicon.h"
#include "ui/screens/UIManager.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

#include <string>

namespace vetora {
namespace {

void SetUiState(UIStateID state, UIStateStyle style) {
    if (UIManager::instance)
        UIManager::instance->SetState(state, style);
}

// Null for a therapy whose slot in the table is empty; otherwise the pointer refers to the table's
// own entry, not to a copy.
const Therapy* RecordOf(TherapyID therapy) {
    const auto& slot = Diseases::therapies.at(IndexOf(therapy));
    return slot ? &*slot : nullptr;
}

/// The template named after the therapy; none, after saying so, when there is no such template.
Asset<Template> FindTemplate(TherapyID therapy) {
    Asset<Template> found = Asset<Template>::Find(std::string(MinigameManager::templateFolder) + NameOf(therapy));
    if (!found)
        Log::Error("MinigameManager.InstantiateMinigame: error loading minigame resource {}", NameOf(therapy));
    return found;
}

/// The manager's part of a teleport, which is dropped if the manager has gone by the time the overlay calls.
Facility::TeleportCallback Callback(void (MinigameManager::*step)(bool)) {
    // The lambda holds its own Ref, which the reset of the static instance in OnDestroyed does not
    // touch, so it is this copy that is tested before the call.
    return [manager = MinigameManager::instance, step](bool done) {
        if (manager)
            (manager.Get()->*step)(done);
    };
}

/// A start that cannot go on: nothing is pending, and the player sees the room the patient is in.
bool GiveUpStart() {
    // A therapy left pending here would make IsMinigameActive go on answering true for a game that
    // never comes.
    if (MinigameManager::instance)
        MinigameManager::instance->nextTherapy = TherapyID::undef;
    if (Room::selected) {
        SetUiState(UIStateID::room, UIStateStyle::standard);
        MinigameManager::CamToRoom(0);
    } else {
        SetUiState(UIStateID::ingame, UIStateStyle::standard);
    }
    return false;
}

} // namespace

void MinigameManager::OnCreated() {
    instance = this;
    if (!audio)
        audio = GetObject().Get<AudioSource>();
}

// Clears the pointer only if it still names this object, so an old manager destroyed after a new
// one was created does not unregister the new one.
void MinigameManager::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void MinigameManager::Init() {
    UIManager::OnShowStore.JoinOnce(this, &MinigameManager::OnStoreOpend);
}

// The therapy becomes pending before the checks, and each failure after that goes through
// GiveUpStart, which clears it again. True after a teleport was started means only that the game
// is on its way.
bool MinigameManager::StartMinigame(TherapyID therapy) {
    if (activeGame) {
        Log::Error("MinigameManager.StartMinigame: minigame still active!");
        return false;
    }
    if (!instance)
        return false;
    instance->nextTherapy = therapy;
    // Without a template there is nothing to teleport for.
    if (!FindTemplate(therapy))
        return GiveUpStart();
    const Therapy* record = RecordOf(therapy);
    // Only a record whose room check fails leads to a teleport. A therapy without a record, or one
    // that suits the selected room, is created on the spot.
    if (therapy != TherapyID::undef && record && !record->CheckRoom(Room::selected.Get())) {
        AnimalData* patient = Room::selectedAnimal();
        const AnimalClass family = patient ? patient->family() : AnimalClass::undef;
        Room* target = Facility::FindFirstRoomOfType(record->GetRoom(Room::selected.Get()), family,
                                                     RoomSearchParameter::onlyEmpty, true);
        if (!target)
            return GiveUpStart();
        // activeGame is still empty on this return; until OnTeleport runs, nextTherapy alone marks
        // the start as under way.
        Facility::TeleportTo(target, patient, Callback(&MinigameManager::OnTeleport));
        return true;
    }
    // Set before the creation, so that on failure the room or ingame state chosen by GiveUpStart
    // comes last and stays.
    SetUiState(UIStateID::minigame, UIStateStyle::standard);
    return instance->InstantiateMinigame(instance->nextTherapy, false);
}

// Acts on the call with false and ignores the one with true, so the game is not created twice for
// one teleport.
void MinigameManager::OnTeleport(bool completed) {
    if (completed)
        return;
    DestroyToDestroy();
    // The room left the view to the game; the game starts from the room's own pose, not the last room's.
    CamToRoom(0);
    // The state changes only on success; after a failure GiveUpStart has already chosen one, which
    // must not be overwritten.
    if (InstantiateMinigame(nextTherapy, true))
        SetUiState(UIStateID::minigame, UIStateStyle::instant);
}

// Creates, registers and initialises the game. The therapy comes by value, which matters because
// callers pass nextTherapy and that field is cleared halfway through.
bool MinigameManager::InstantiateMinigame(TherapyID therapy, bool teleported) {
    const Asset<Template> original = FindTemplate(therapy);
    if (!original)
        return GiveUpStart();
    Object* made = nullptr;
    // An exception while the template is built leaves made null, and the start then ends in
    // GiveUpStart below.
    try {
        made = &Instantiater::Instantiate(*original, nullptr, true);
    } catch (const std::exception& error) {
        Log::Error("MinigameManager.InstantiateMinigame: error instantiating minigame {} ({})", NameOf(therapy),
                   error.what());
    }
    // The game is registered before its Init, because OnMinigameFinished needs activeGame if the
    // game ends itself during that call.
    activeGame = made ? made->Get<IMinigame>() : nullptr;
    lastAnimal = Room::selectedAnimal();
    nextTherapy = TherapyID::undef;
    if (!activeGame) {
        // An object without an IMinigame is not held by activeGame, so DestroyActiveGame could not
        // remove it later; it is destroyed here.
        if (made) {
            Log::Error("MinigameManager.InstantiateMinigame: error instantiating minigame {}", NameOf(therapy));
            made->Destroy();
        }
        return GiveUpStart();
    }
    activeGame->Init(therapy, teleported);
    // Looked up again because Init may have ended the game. The answer is then false, and
    // OnTeleport leaves the interface state alone.
    return static_cast<bool>(activeGame);
}

// Works in a fixed order: record the result, reset an interrupted game, destroy it, then choose
// what the player sees next. Without continueAfter it stops after the destruction and changes no
// view.
bool MinigameManager::OnMinigameFinished(TherapyID therapy, bool success, bool interrupted, bool continueAfter) {
    IMinigame* game = activeGame.Get();
    if (!game) {
        Log::Error("MinigameManager.OnMinigameFinished: no active minigame!");
        return false;
    }
    if (success)
        Lexicon::UnlockID(NameOf(Diseases::GetType(therapy)), false);
    // The patient is told of failures too, whereas the lexicon entry above is unlocked by success
    // alone.
    if (AnimalData* patient = Room::selectedAnimal())
        patient->OnMinigame(therapy, true, success, -1);
    if (interrupted)
        game->Reset();
    if (!continueAfter) {
        DestroyActiveGame(success);
        return false;
    }
    // Read before the game is destroyed, since the game pointer must not be used afterwards. The
    // discharge is recognised by the game's own therapy, the cases further down by the argument.
    const TherapyID kind = game->therapy;
    DestroyActiveGame(success);
    if (kind == TherapyID::discharge) {
        // This teleport names neither room nor patient; OnDischargeTeleport finds the patient
        // through lastAnimal.
        Facility::TeleportTo(nullptr, nullptr, Callback(&MinigameManager::OnDischargeTeleport));
        return false;
    }
    Room* room = Room::selected.Get();
    AnimalData* patient = Room::selectedAnimal();
    // With no patient left there is nothing to show in the room, so the room itself is asked to go
    // back.
    if (!patient) {
        if (room)
            room->OnBack();
        return false;
    }
    const Therapy* record = RecordOf(therapy);
    if (therapy == TherapyID::examination) {
        SetUiState(UIStateID::clipboard, UIStateStyle::standard);
    } else if (record && record->leaveToBox) {
        // Returns without touching camera or parked props, because OnTeleportToBox sees to both
        // during the teleport.
        patient->TeleportToBox(Callback(&MinigameManager::OnTeleportToBox),
                               !Diseases::IsPreventive(patient->disease()));
        return false;
    } else {
        // No teleport follows when the patient stays in the room, so the parked props go now. The
        // examination branch leaves them parked.
        if (instance)
            instance->DestroyToDestroy();
        SetUiState(UIStateID::room, UIStateStyle::standard);
    }
    CamToRoom(CamControl::transitionStandardTime);
    return false;
}

// DeInit runs while the object and activeGame still exist, and the reference is cleared last.
// Without a running game the call does nothing.
void MinigameManager::DestroyActiveGame(bool success) {
    IMinigame* game = activeGame.Get();
    if (!game)
        return;
    game->DeInit(success);
    game->GetObject().Destroy();
    activeGame = nullptr;
}

void MinigameManager::DelayedDestruction(Object* obj) {
    if (instance)
        instance->objToDestroy = obj;
}

void MinigameManager::DestroyToDestroy() {
    if (objToDestroy)
        objToDestroy->Destroy();
    objToDestroy = nullptr;
}

void MinigameManager::OnTeleportFromMinigame() {
    IMinigame* game = activeGame.Get();
    if (!game)
        return;
    // The game ends where it began, even if the view has moved on since: its props, the item bar and the orbit go.
    if (AnimalData* patient = startAnimal())
        patient->OnMinigame(TherapyID::undef, true, false, -1);
    // Reset comes before the destruction, as for an interrupted finish, because it needs the live
    // game.
    game->Reset();
    Inventory::Cleanup();
    CamOrbit::ReleaseCam(false);
    DestroyActiveGame(false);
}

// lastAnimal is not cleared when a game ends, so clean-up code still gets the patient once
// activeGame is empty.
AnimalData* MinigameManager::startAnimal() {
    return instance ? instance->lastAnimal.Get() : nullptr;
}

void MinigameManager::OnDischargeTeleport(bool complete) {
    if (complete)
        return;
    if (AnimalData* patient = lastAnimal.Get())
        patient->OnDischarge();
    DestroyToDestroy();
    SetUiState(UIStateID::ingame, UIStateStyle::instant);
    if (CamControl::instance)
        CamControl::SetFreeMode(true);
}

// The call with false drops the parked props, sets the ingame state and jumps the camera to the
// room; the call with true brings up the room's interface.
void MinigameManager::OnTeleportToBox(bool complete) {
    if (complete) {
        SetUiState(UIStateID::room, UIStateStyle::standard);
        return;
    }
    if (!Room::selected) {
        Log::Error("MinigameManager.OnTeleportToBox: no room selected!");
        return;
    }
    DestroyToDestroy();
    SetUiState(UIStateID::ingame, UIStateStyle::instant);
    CamToRoom(0);
}

// considerNext also covers the time between the request and the creation, for example a teleport
// to another room.
bool MinigameManager::IsMinigameActive(bool considerNext) {
    return activeGame || (considerNext && instance && instance->nextTherapy != TherapyID::undef);
}

// True whenever a game runs, whatever its OnClose does, so the key goes no further down the chain.
bool MinigameManager::OnBack() {
    if (!activeGame)
        return false;
    activeGame->OnClose();
    return true;
}

void MinigameManager::OnStoreOpend() {
    if (activeGame)
        activeGame->OnClose();
}

// Events that arrive with no game running are dropped; the same holds for the animal events and
// item gestures below.
void MinigameManager::OnMinigameEvent(MinigameAnimatorEventType type) {
    if (activeGame)
        activeGame->OnEvent(type);
}

void MinigameManager::OnAnimalEvent(AnimalAnimEventType type) {
    if (activeGame)
        activeGame->OnAnimalEvent(type);
}

void MinigameManager::OnItemDrag(const Item& item, Vec3 screenPoint) {
    if (activeGame)
        activeGame->OnItemDrag(item, screenPoint);
}

void MinigameManager::OnItemMove(const Item& item, Vec3 screenPoint) {
    if (activeGame)
        activeGame->OnItemMove(item, screenPoint);
}

void MinigameManager::OnItemDrop(const Item& item, Vec3 screenPoint, DropTargetType uiTarget) {
    if (activeGame)
        activeGame->OnItemDrop(item, screenPoint, uiTarget);
}

void MinigameManager::PlaySound(const Asset<Sound>& clip) {
    if (Options::playSounds && clip && instance && instance->audio)
        instance->audio->PlayOneShot(clip);
}

// Does nothing without a selected room, a camera control or a camera target. Callers inside a
// teleport pass 0 to jump instead of gliding.
void MinigameManager::CamToRoom(float time) {
    if (!Room::selected || !CamControl::instance)
        return;
    if (CameraTarget* target = Room::selected->GetCamTarget())
        CamControl::SetMode(CamMode::fix, *target, time);
}

// Without a manager the points count as shown, although the save record's own default is false.
bool MinigameManager::showExaminationPoints() {
    return !instance || instance->savedata.showExaminationPoints;
}

void MinigameManager::SetShowExaminationPoints(bool show) {
    if (instance)
        instance->savedata.showExaminationPoints = show;
}

void MinigameManager::SetSaveData(const std::string& data, int /*version*/) {
    ReadSaveData(data, [this](const std::string& text) { savedata = FromXml<MinigameSaveData>(text); });
}

std::string MinigameManager::GetSaveData() {
    return WriteSaveData([this] { return ToXml(savedata); });
}

void MinigameManager::InitSaveGame() {
    savedata = MinigameSaveData{.showExaminationPoints = true};
}

} // namespace vetora
