#pragma once

#include "core/body/AnimalObjectPosition.h"
#include "core/items/ItemType.h"
#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "minigames/IMinigame.h"
#include "minigames/examination/ExaminationState.h"
#include "platform/camera/MovePosition.h"

#include <vector>

namespace vetora {

class AnimalData;
class CameraTarget;
class ExaminationScreen;
class Fx;
class IClickable;
struct PointerEvent;

/// The instrument that shows at the examined spot once it was dropped there.
struct ExaminationInstrument {
    ItemType item = ItemType::none;
    Asset<Template> prop;

    VETORA_RECORD(ExaminationInstrument, item, prop)
};

/// The diagnosis: the camera circles the patient, the player turns it by dragging and taps a place of the body, the
/// camera closes in, and the place tells, with the instrument that the disease names for it or at once, whether it
/// is a finding. Once every finding is found the examination pays and ends.
class MinigameExamination final : public IMinigame {
public:
    /// Zooms a second: a whole zoom takes the inverse.
    float zoomSpeed = 1.75F;
    /// The weight of the finger's movement on each axis when turning.
    Vec2 dragFactor{360, 1};
    /// Degrees.
    float rotStartH = -125;
    float rotStartV = 12;
    Asset<Template> rightFx;
    Asset<Template> wrongFx;
    std::vector<ExaminationInstrument> instruments;

    VETORA_FIELDS(IMinigame, zoomSpeed, dragFactor, rotStartH, rotStartV, rightFx, wrongFx, instruments)

public:
    void Init(TherapyID therapy, bool teleported) override;
    void OnItemDrop(const Item& item, Vec3 screenPoint, DropTargetType uiTarget) override;
    void OnClose() override;
    /// The camera goes back to its rig before the orbit goes with the template.
    void DeInit(bool success) override;
    void OnButton(MinigameButtonID id) override;

    bool CreateFx();
    void OnFxDone(Fx& fx);
    /// The sound of a wrong try.
    static void OnFailed();

    ExaminationState state = ExaminationState::free;
    AnimalObjectPosition lastTappedPosition = AnimalObjectPosition::undef;
    MovePosition camTarget;
    float camProgress = 0;
    Ref<AnimalData> animal;
    ItemType requiredItem = ItemType::none;
    std::vector<Ref<Fx>> activeFxs;
    /// Where the orbit camera was when the area was tapped, and how near the camera comes to it.
    Vec3 seenFrom{};
    float closeDistance = 0;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void CheckContent() const override;

    void OnTap(const PointerEvent& pointer, Object* hit);
    void OnDragBegin(const PointerEvent& pointer, IClickable* clickable);
    void OnDrag(const PointerEvent& pointer, IClickable* clickable);
    void OnDragEnd(const PointerEvent& pointer, Object* hit, IClickable* clickable);
    ExaminationScreen* Screen() const;
    /// The instrument's prop stays at the spot while the effect plays.
    void ShowInstrument(Object& effect) const;
    static void ReleaseOrbit();
    /// The pose that the camera zooms to for the tapped area, wherever the area is now.
    MovePosition CloseUp() const;
};

} // namespace vetora
