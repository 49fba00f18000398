#pragma once

#include "core/patients/AnimalClass.h"
#include "engine/base/ClassName.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "minigames/HidableObjectType.h"
#include "platform/toolkit/Vector2i.h"
#include "world/deco/DecoContainer.h"
#include "world/rooms/AnimalTarget.h"
#include "world/rooms/IndicatorType.h"
#include "world/rooms/RoomEquipment.h"

#include <string>
#include <vector>

namespace vetora {

class Camera;
class Furniture;
class Indicator;
struct Item;

/// Where the camera stands in a room for a patient of a class.
struct CompatibleCamTarget {
    AnimalClass family = AnimalClass::all;
    Ref<CameraTarget> target;

    VETORA_RECORD(CompatibleCamTarget, family, target)
};

/// A slot whose piece is furniture and in which at most one patient lies: the reception, the treatment rooms, the
/// boxes. The player taps it to look inside.
class Room : public DecoContainer {
public:
    /// The room the player is in; none in the clinic overview.
    static inline Ref<Room> selected;

    std::string roomId;
    std::vector<AnimalClass> animalFamilies;
    Vector2i mapCoordinates{512, 512};
    std::vector<CompatibleCamTarget> camTargets;
    Ref<Object> colliderObject;
    bool decoratable = true;
    Ref<Indicator> indicator;

    const std::string& roomID() const { return roomId; }
    Vector2i positionOnMap() const { return mapCoordinates; }
    std::string roomName() const;
    Furniture* currentFurniture() const;
    static RoomType selectedType();
    static AnimalData* selectedAnimal();

    bool OnClick(IClickable* clickable) override;
    void OnEnter(bool instant) override;
    CameraTarget* GetCamTarget() override;
    void SetSavedata(int houseID, const DecoContainerSavedata* data, int version) override;
    /// A style that is only previewed is not saved: the room keeps the one it had.
    DecoContainerSavedata GetSavedata(int houseID) override;
    void SetDecoVariation(int var, int newLevel, bool fromSavegame) override;
    bool SetAnimal(AnimalData* newAnimal, bool newAnimalFlag) override;
    void RemoveAnimal() override;
    void OnTeleport(bool isTarget, bool done) override;
    using DecoContainer::OnLeave;
    /// Leaving the room view.
    virtual void OnLeave();
    virtual bool OnItem(const Item* item, Vec3 pos2D);
    virtual AnimalTarget* GetRandomTarget(Vec3 pos);
    virtual AnimalTarget* GetTarget(AnimalTargetType type);

    /// Back to the clinic, by the back key or the home button.
    void OnBack();
    void OnLeaveRoom(bool targetReached);
    void SetAnimalToTarget(AnimalTargetType target);
    bool IsAllowed(AnimalClass family) const;
    CameraTarget* GetStrokeCamTarget();
    Camera* ActivateDecoCam(bool activate);
    void OpenCurtain(bool open);
    void HideObjects(HidableObjectType type, bool hide);
    template <class T>
    T* GetSpecialObjectComponent(SpecialObjectType type, bool optional = false);
    bool IsEquipmentFilled(RoomEquipmentType type);
    void UpdateIndicators();
    IndicatorType GetIndicatorState() const;
    void UpdateFurniture();

    VETORA_FIELDS(DecoContainer, roomId, animalFamilies, mapCoordinates, camTargets, colliderObject, decoratable)

protected:
    void OnCreated() override;
    void CheckContent() const override;

private:
    Object* FindSpecialObject(SpecialObjectType type, bool optional) const;
    void ReportMissingComponent(SpecialObjectType type, const std::string& kind) const;
};

template <class T>
T* Room::GetSpecialObjectComponent(SpecialObjectType type, bool optional) {
    Object* marked = FindSpecialObject(type, optional);
    if (!marked)
        return nullptr;
    if (T* found = marked->Get<T>())
        return found;
    ReportMissingComponent(type, ClassName(typeid(T)));
    return nullptr;
}

} // namespace vetora
