#pragma once

#include "engine/render/Quad.h"
#include "engine/scene/Routine.h"
#include "platform/input/ClickTarget.h"
#include "world/deco/DecoContainerSavedata.h"
#include "world/deco/DecoType.h"
#include "world/rooms/RoomType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vetora {

class AnimalData;
class DecoObject;
class Room;
class SpecialObject;

struct Material;

struct DecoTextureTarget {
    SpecialObjectType target = SpecialObjectType::undef;
    DecoMaterialStyle style = DecoMaterialStyle::undef;
    /// The one applied now.
    std::shared_ptr<Material> material;

    VETORA_RECORD(DecoTextureTarget, target, style)
};

/// A place in the clinic that shows one piece of decoration: a carpet, a plant, a room's furniture.
class DecoContainer : public ClickTarget {
public:
    /// Unique within its house.
    int id = 0;
    std::string locaID;
    std::string descriptionLocaID;
    std::string upgradeDescriptionLocaID;
    /// When set, the slot starts locked and hidden.
    std::string unlockID;
    std::string unlockAnimation;
    DecoType decoType = DecoType::undef;
    /// The kind under which old records kept the variation.
    DecoType formerType = DecoType::undef;
    bool allowEmpty = false;
    std::vector<DecoTextureTarget> textureTargets;
    Ref<CameraTarget> decoCamTarget;
    Ref<Object> decoAnchor;
    Ref<Object> highlightObject;
    Ref<Object> highlightSelectedObject;
    Ref<Quad> highlightIcon;
    Ref<Object> objCollider;
    Ref<Object> unusedPlaceHolder;

    Ref<DecoObject> currentDecoObject;
    AnimalData* animal = nullptr;
    bool locked = false;
    DecoContainerSavedata savedata;
    Room* roomComponent = nullptr;
    RoomType roomType = RoomType::undef;
    int nextItem = -1;
    int nextItemLevel = -1;

    bool isRoom() const { return roomComponent != nullptr; }
    /// 0 without decoration.
    int level() const;
    /// -1 without decoration.
    int variation() const;

    bool OnClick(IClickable* clickable) override;
    CameraTarget* GetCamTarget() override;
    virtual void SetSavedata(int houseID, const DecoContainerSavedata* data, int version);
    /// `houseID` is the house id times 10000.
    virtual DecoContainerSavedata GetSavedata(int houseID);
    virtual void SetDecoVariation(int var, int newLevel, bool fromSavegame);
    virtual bool SetAnimal(AnimalData* newAnimal, bool newAnimalFlag);
    virtual void RemoveAnimal();
    virtual void OnTeleport(bool isTarget, bool done);

    void Highlight(bool highlight, bool selected);
    void PresentNewDeco(int var, int newLevel);
    /// While a preview that is not paid for shows, the slot's record keeps the piece from before it.
    void HoldRecordForPreview(bool hold);
    bool IsPreviewHeld() const { return pieceBeforePreview.has_value(); }
    SpecialObject* GetSpecialObject(SpecialObjectType type);
    void SetSpecialObjectMaterial(SpecialObjectType type, const std::shared_ptr<Material>& material);

    VETORA_FIELDS(ClickTarget, id, locaID, descriptionLocaID, upgradeDescriptionLocaID, unlockID, unlockAnimation,
                  decoType, formerType, allowEmpty, textureTargets, decoCamTarget, decoAnchor, highlightObject,
                  highlightSelectedObject, highlightIcon, objCollider, unusedPlaceHolder)

protected:
    void OnCreated() override;
    void CheckContent() const override;
    void OnStarted() override;
    void Present();
    Routine WaitForUnlockAnimation();
    /// The held record's contents become those of the shown piece.
    void SnapshotContents();
    /// A record of the piece shown, without the slot's id and patient.
    DecoContainerSavedata RecordOfPiece(bool unlocked) const;

private:
    /// The object under the anchor that was made for the piece.
    Object& PieceRoot(DecoObject& piece) const;

    std::optional<DecoContainerSavedata> pieceBeforePreview;
};

} // namespace vetora
