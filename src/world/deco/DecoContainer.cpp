/*
 * Keeps the piece shown in a slot in step with its saved record. Loading a record and presenting a
 * new piece both end in SetDecoVariation, which asks DecoManager for the piece, destroys the old
 * one and renews the textures. GetSavedata goes the other way and reads the record from the shown
 * piece, or from the one held back during a preview. A new piece for a slot with a camera target
 * waits in nextItem and nextItemLevel until the teleport reports its arrival through OnTeleport.
 */
#include "world/deco/DecoContainer.h"

#include "core/audio/SoundPlayer.h"
#include "core/patients/AnimalData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/Model.h"
#include "engine/render/Quad.h"
#include "engine/scene/Object.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/MovePosition.h"
#include "progression/lexicon/Lexicon.h"
#include "ui/screens/UIManager.h"
#include "world/deco/DecoManager.h"
#include "world/deco/DecoMaterialManager.h"
#include "world/deco/DecoMode.h"
#include "world/deco/DecoObject.h"
#include "world/deco/SpecialObject.h"
#include "world/facility/Facility.h"

namespace vetora {

namespace {

void Show(const Ref<Object>& object, bool show) {
    if (object)
        object->SetActive(show);
}

void SetUiState(UIStateID state, UIStateStyle style) {
    if (UIManager::instance)
        UIManager::instance->SetState(state, style);
}

void SetCamera(CamMode mode, CameraTarget* target) {
    if (target && CamControl::instance)
        CamControl::SetMode(mode, MovePosition(*target), 0);
}

} // namespace

int DecoContainer::level() const {
    return currentDecoObject ? currentDecoObject->level : 0;
}

// A piece's template may hold its decoration deeper down, as the rooms' furniture does; all of it goes together.
Object& DecoContainer::PieceRoot(DecoObject& piece) const {
    Object* root = &piece.GetObject();
    // For a piece outside the anchor the climb ends at the topmost object, and the return then
    // falls back to the piece's own object, so that the caller does not destroy a whole foreign
    // branch.
    while (decoAnchor && root->Parent() && root->Parent() != decoAnchor.Get())
        root = root->Parent();
    return root->Parent() == decoAnchor.Get() ? *root : piece.GetObject();
}

int DecoContainer::variation() const {
    return currentDecoObject ? currentDecoObject->variation : -1;
}

void DecoContainer::OnCreated() {
    Highlight(false, false);
    if (unusedPlaceHolder)
        unusedPlaceHolder->Destroy();
    // The slot needs a piece from the start, because SetDecoVariation only replaces a current one
    // and returns at once without it.
    if (decoAnchor)
        currentDecoObject = decoAnchor->GetBelow<DecoObject>(Search::all);
    locked = !unlockID.empty();
    if (locked)
        GetObject().SetActive(false);
    if (roomType == RoomType::undef)
        roomType = RoomType::none;
}

void DecoContainer::OnStarted() {
    if (!highlightIcon && highlightObject)
        highlightIcon = highlightObject->GetBelow<Quad>(Search::all);
    if (!highlightIcon) {
        Log::Error("DecoContainer.Start: {} - no highlight", GetObject().Name());
        return;
    }
    if (DecoManager::instance)
        if (const DecoInfo* info = DecoManager::instance->GetInfo(decoType); info && info->icon)
            highlightIcon->texture = info->icon->GetTexture();
}

void DecoContainer::Highlight(bool highlight, bool selected) {
    Show(highlightObject, highlight && !selected);
    Show(highlightSelectedObject, highlight && selected);
    Show(objCollider, highlight && !locked);
}

bool DecoContainer::OnClick(IClickable* /*clickable*/) {
    DecoMode::Select(this, UIStateStyle::standard);
    SoundPlayer::Click();
    return true;
}

CameraTarget* DecoContainer::GetCamTarget() {
    return decoCamTarget.Get();
}

void DecoContainer::SetSavedata(int /*houseID*/, const DecoContainerSavedata* data, int /*version*/) {
    if (animal) {
        animal->GetObject().Destroy();
        animal = nullptr;
    }
    if (data) {
        savedata = *data;
        // Records of version 0 or lower count the variation under formerType. Only the translated
        // variation is taken; the kind stays the slot's own decoType.
        if (savedata.version <= 0 && DecoManager::instance)
            savedata.decoVariation =
                DecoManager::instance->TranslateOldDecoID(formerType, savedata.decoVariation).second;
        SetDecoVariation(savedata.decoVariation, savedata.level, true);
    } else {
        // Without a record the slot keeps its piece: asking for the variation and level it already
        // has returns early in SetDecoVariation, and the record is then built from that piece.
        if (currentDecoObject)
            SetDecoVariation(currentDecoObject->variation, currentDecoObject->level, true);
        else
            SetDecoVariation(0, 0, true);
        savedata = RecordOfPiece(unlockID.empty());
    }
    if (unlockID.empty()) {
        locked = false;
    } else {
        locked = !savedata.unlocked;
        if (locked)
            return;
    }
    if (!GetObject().IsActiveSelf())
        GetObject().SetActive(true);
}

DecoContainerSavedata DecoContainer::RecordOfPiece(bool unlocked) const {
    DecoContainerSavedata record;
    // Version 1 keeps a later load from translating the variation as an old one. Variation and
    // level are set to 0 because the record's own defaults are -1.
    record.version = 1;
    record.unlocked = unlocked;
    record.decoVariation = 0;
    record.level = 0;
    if (currentDecoObject) {
        record.decoName = currentDecoObject->decoName;
        record.decoVariation = currentDecoObject->variation;
        record.level = currentDecoObject->level;
        record.items = currentDecoObject->GetContents();
    }
    return record;
}

void DecoContainer::HoldRecordForPreview(bool hold) {
    // A second hold keeps the first record, so after several previews in a row the piece from
    // before the first is still the one saved. Letting go makes the shown piece count again.
    if (!hold)
        pieceBeforePreview.reset();
    else if (!pieceBeforePreview)
        pieceBeforePreview = RecordOfPiece(!locked);
}

DecoContainerSavedata DecoContainer::GetSavedata(int houseID) {
    DecoContainerSavedata record = pieceBeforePreview.value_or(RecordOfPiece(!locked));
    // A held record may be older than an unlock, so the flag comes from the slot as it is now.
    record.unlocked = !locked;
    record.id = houseID + id;
    if (animal && !animal->dischargeInProgress)
        record.animal = animal->saveData();
    return record;
}

void DecoContainer::SetDecoVariation(int var, int newLevel, bool fromSavegame) {
    if (!currentDecoObject)
        return;
    // At level 0 or below the variation does not count: a slot at level 0 asked for variation 3 at
    // level 0 keeps its piece. At level 2 a change from variation 1 to 3 goes through.
    if (currentDecoObject->level == newLevel && (newLevel <= 0 || currentDecoObject->variation == var))
        return;
    DecoObject* made = DecoManager::instance ? DecoManager::instance->GetDecoObject(decoType, var, newLevel,
                                                                                    decoAnchor.Get(), fromSavegame)
                                             : nullptr;
    // The piece shown stays until its successor exists.
    if (!made)
        return;
    PieceRoot(*currentDecoObject).Destroy();
    currentDecoObject = made;
    Lexicon::UnlockID(made->lexiconID, fromSavegame);
    if (fromSavegame)
        savedata.decoName = made->decoName;
    for (DecoTextureTarget& target : textureTargets) {
        const Asset<Texture> texture = made->GetDecoTexture(target.target);
        // The material applied so far is released before the next is fetched. The target must keep
        // the new one, since the next change releases it from here.
        if (target.material)
            DecoMaterialManager::Release(target.material);
        target.material = DecoMaterialManager::GetMaterial(target.style, texture);
        if (target.material)
            SetSpecialObjectMaterial(target.target, target.material);
        else
            Log::Error("");
    }
}

void DecoContainer::SnapshotContents() {
    if (currentDecoObject)
        savedata.items = currentDecoObject->GetContents();
}

// The animal field is left unchanged here. With no patient before and none coming, the held
// contents stay untouched too.
bool DecoContainer::SetAnimal(AnimalData* newAnimal, bool /*newAnimalFlag*/) {
    if (newAnimal)
        newAnimal->GetObject().SetLocalScale(Vec3{1});
    // Whatever the slot holds now is what the next patient finds, also after a discharge from elsewhere has reset it.
    if (animal || newAnimal)
        SnapshotContents();
    return true;
}

void DecoContainer::RemoveAnimal() {
    if (animal)
        SnapshotContents();
}

void DecoContainer::PresentNewDeco(int var, int newLevel) {
    // Both values must be stored before either branch, because Present reads them, possibly only
    // after the teleport.
    nextItem = var;
    nextItemLevel = newLevel;
    if (decoCamTarget)
        Facility::TeleportTo(this, nullptr, nullptr);
    else
        Present();
}

void DecoContainer::Present() {
    GetObject().SetActive(true);
    SetDecoVariation(nextItem, nextItemLevel, false);
    SoundPlayer::Play(SoundType::unlock);
    if (!unlockAnimation.empty())
        if (auto* player = GetObject().Get<ClipPlayer>())
            player->Play(unlockAnimation);
    StartRoutine(WaitForUnlockAnimation());
}

Routine DecoContainer::WaitForUnlockAnimation() {
    for (;;) {
        // The player is looked up again in each round and not kept across the wait. Without a clip
        // name or a player the loop ends before the first wait.
        const auto* player = GetObject().Get<ClipPlayer>();
        if (unlockAnimation.empty() || !player || !player->IsPlaying())
            break;
        co_await Seconds{0.1F};
    }
    Facility::TeleportTo(this, nullptr, nullptr, nullptr);
}

void DecoContainer::OnTeleport(bool isTarget, bool done) {
    // The target slot acts twice, fixing the camera before the move and presenting the piece after
    // it. The slot being left acts only before the move, and without camTargetLeave the camera
    // mode stays as it is.
    if (isTarget) {
        if (!done) {
            SetUiState(UIStateID::ingame, UIStateStyle::instant);
            SetCamera(CamMode::fix, decoCamTarget.Get());
        } else {
            Present();
        }
    } else if (!done) {
        SetUiState(UIStateID::ingame, UIStateStyle::instant);
        SetCamera(CamMode::free, camTargetLeave.Get());
    }
}

SpecialObject* DecoContainer::GetSpecialObject(SpecialObjectType type) {
    for (SpecialObject* marker : GetObject().GetAllBelow<SpecialObject>())
        if (marker->type == type)
            return marker;
    Log::Warning("DecoContainer.GetSpecialObject: object of type {}not found in {}", NameOf(type), NameOf(decoType));
    return nullptr;
}

void DecoContainer::SetSpecialObjectMaterial(SpecialObjectType type, const std::shared_ptr<Material>& material) {
    SpecialObject* marker = GetSpecialObject(type);
    if (!marker)
        return;
    auto* model = marker->GetObject().GetBelow<Model>(Search::all);
    if (!model) {
        Log::Error("DecoContainer.SetSpecialObjectMaterial - {}has no renderer", NameOf(type));
        return;
    }
    // The values are copied into the model's own material. The pointer must not be null, which
    // SetDecoVariation checks before it calls.
    model->OwnMaterial() = *material;
}

} // namespace vetora
