#pragma once

#include "core/body/AnimalObjectPosition.h"
#include "core/items/ItemType.h"
#include "core/items/ItemVariation.h"
#include "core/patients/AnimalData.h"
#include "engine/audio/Sound.h"
#include "engine/content/Asset.h"
#include "minigames/IMinigame.h"

#include <vector>

namespace vetora {

/// A step played by dropping an item from the item bar on the patient, or by tapping it in the bar: the room gets the
/// item, the step's experience flies from where it landed, a short effect shows there, and one item is used up.
/// The docking minigames build on it and put a gesture with a tool in the place of its ending.
class MinigameSimpleItemDrop : public IMinigame {
public:
    /// `none` opens the bar without items.
    ItemType itemType = ItemType::none;
    /// The body positions that take the drop; empty, or starting with `undef`, takes it anywhere.
    std::vector<AnimalObjectPosition> itemTargets;
    Asset<Sound> soundOnDrop;
    /// Seconds after the accepted drop.
    float soundDelay = 0;
    /// Shown where the item landed.
    Ref<Object> stdFxObj;
    /// The effect of a mode that is never on; kept hidden.
    Ref<Object> altFxObj;
    /// From the camera, along the ray through the drop point.
    float stdFxDistance = 0.5F;

    VETORA_FIELDS(IMinigame, itemType, itemTargets, soundOnDrop, soundDelay, stdFxObj, altFxObj, stdFxDistance)

public:
    /// The variation to use up; `none` until an item was accepted.
    ItemVariation usedItem = ItemVariation::none;
    /// The drop sound is due.
    bool startItemSound = false;

    void Init(TherapyID therapy, bool teleported) override;
    void OnItemDrop(const Item& item, Vec3 screenPoint, DropTargetType uiTarget) override;
    void OnItemClick(const Item& item, Vec3 screenPoint) override;

    /// A drop that does not count: the bad sound, and the item stays in the bar.
    virtual void OnFailed();
    /// An item was accepted.
    virtual void OnItem(const Item& item, Vec3 screenPoint);
    /// The step is achieved: the item is used up and the patient released.
    virtual void OnFinish();

    /// The patient that the game started with, while it exists.
    AnimalData* patient() const { return startPatient.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Ref<AnimalData> startPatient;
};

} // namespace vetora
