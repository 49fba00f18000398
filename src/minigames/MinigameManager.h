#pragma once

#include "core/diseases/TherapyID.h"
#include "core/movement/AnimalAnimEventType.h"
#include "core/session/IGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/content/Asset.h"
#include "engine/physics/Physics.h"
#include "minigames/IMinigame.h"
#include "minigames/MinigameAnimatorEventType.h"
#include "minigames/MinigameSaveData.h"
#include "platform/input/DropTarget.h"

namespace vetora {

class AnimalData;
class Object;
struct Item;

/// Runs the treatment minigames, one at a time, each loaded from the template named after its therapy
/// (`minigames/<TherapyID name>`). It takes the patient to a fitting room first when the selected one does not suit
/// the therapy, forwards the props' and the patient's animation events, finishes the game (the lexicon, the patient's
/// record, and then the discharge, the box, the chart or the room view), closes it by the back key or the store, and
/// keeps the props of a finished game until the next moment at which they may go.
class MinigameManager final : public IGlobal {
public:
    /// The physics layers of props, touch planes and 3D buttons.
    static constexpr LayerMask layerMask = 1024;
    /// Where the templates lie below the content.
    static constexpr std::string_view templateFolder = "minigames/";

    static inline Ref<MinigameManager> instance;
    /// The running minigame, or none.
    static inline Ref<IMinigame> activeGame;

    /// Plays `PlaySound`; the object's own when none is set.
    Ref<AudioSource> audio;

    VETORA_FIELDS(IGlobal, audio)

public:
    MinigameSaveData savedata;
    /// Asked for and not yet created; `undef` when none is pending.
    TherapyID nextTherapy = TherapyID::undef;
    /// The props of a finished game, until the next destruction point.
    Ref<Object> objToDestroy;
    /// The patient that the last game was created for.
    Ref<AnimalData> lastAnimal;

    /// Starts the game of a therapy on the selected room's patient, teleporting it first where needed. False when
    /// none runs or is on its way.
    static bool StartMinigame(TherapyID therapy);
    bool InstantiateMinigame(TherapyID therapy, bool teleported);
    void OnTeleport(bool completed);
    /// Called by the running game when it ends. Always false.
    static bool OnMinigameFinished(TherapyID therapy, bool success, bool interrupted, bool continueAfter);
    static void DestroyActiveGame(bool success);
    /// Parks the props of a finished game, in place of any parked before.
    static void DelayedDestruction(Object* obj);
    void DestroyToDestroy();
    /// A teleport has covered the screen: a running game ends without a finish.
    static void OnTeleportFromMinigame();
    /// The patient that the running or last game was created for, while it exists; clean-ups act on it.
    static AnimalData* startAnimal();
    void OnDischargeTeleport(bool complete);
    void OnTeleportToBox(bool complete);
    /// A game runs, or with `considerNext` one is on its way.
    static bool IsMinigameActive(bool considerNext = true);
    static bool OnBack();
    void OnStoreOpend();
    static void OnMinigameEvent(MinigameAnimatorEventType type);
    static void OnAnimalEvent(AnimalAnimEventType type);
    void OnItemDrag(const Item& item, Vec3 screenPoint);
    void OnItemMove(const Item& item, Vec3 screenPoint);
    void OnItemDrop(const Item& item, Vec3 screenPoint, DropTargetType uiTarget);
    static void PlaySound(const Asset<Sound>& clip);
    /// The camera in fix mode to the pose of the selected room, in `time` seconds.
    static void CamToRoom(float time);
    static bool showExaminationPoints();
    static void SetShowExaminationPoints(bool show);

    void Init() override;
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace vetora
