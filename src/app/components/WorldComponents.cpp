/*
 * Adds what stands in the game world: the facility and its rooms, decoration, discharge, boxes and
 * loot. Many types have no header of their own in the list, for example Room, Door and BoxFlap,
 * and come in with a related one. Actions mostly follow their class directly, but two of them wait
 * until the end.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "minigames/HidableObject.h"
#include "world/deco/DecoManager.h"
#include "world/deco/DecoMaterialManager.h"
#include "world/deco/DecoMode.h"
#include "world/deco/DecoModeTab.h"
#include "world/deco/DecoObject.h"
#include "world/deco/DecoRoom.h"
#include "world/deco/DecoRoomDetails.h"
#include "world/deco/DecoRoomPanelMap.h"
#include "world/deco/DecoRoomPanelStyle.h"
#include "world/deco/DecoRoomPanelUpgrade.h"
#include "world/deco/SpecialObject.h"
#include "world/discharge/Discharge.h"
#include "world/discharge/Fx.h"
#include "world/facility/Facility.h"
#include "world/facility/House.h"
#include "world/loot/BoxTimer.h"
#include "world/loot/LootBox.h"
#include "world/loot/LootSpawner.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/AnimalTarget.h"
#include "world/rooms/Furniture.h"
#include "world/rooms/Indicator.h"
#include "world/rooms/RoomEquipment.h"

namespace vetora {

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<Facility>("Facility");
    registry.Add<House>("House");
    registry.Add<DecoManager>("DecoManager");
    registry.Add<DecoMaterialManager>("DecoMaterialManager");
    registry.Add<DecoContainer>("DecoContainer");
    registry.Add<DecoMode>("DecoMode");
    // Not the same as "OnClose", which belongs to DecoRoom below. Content for the decoration mode
    // has to use the longer name.
    registry.AddAction("OnCloseButton", &DecoMode::OnCloseButton);
    registry.AddAction("OnUpgrade", &DecoMode::OnUpgrade);
    registry.Add<DecoModeTab>("DecoModeTab");
    registry.AddAction("OnDecoTab", &DecoModeTab::OnClick);
    registry.Add<DecoModeChoice>("DecoModeChoice");
    // "SetVariation" and "BuyVariation" name the effect, while the methods are called OnSet and
    // OnBuy. Both sit on the single choice and not on DecoMode.
    registry.AddAction("SetVariation", &DecoModeChoice::OnSet);
    registry.AddAction("BuyVariation", &DecoModeChoice::OnBuy);
    registry.Add<DecoObject>("DecoObject");
    registry.Add<DecoRoom>("DecoRoom");
    registry.AddAction("OnClose", &DecoRoom::OnClose);
    registry.Add<DecoRoomDetails>("DecoRoomDetails");
    registry.Add<DecoRoomPanelStyle>("DecoRoomPanelStyle");
    registry.Add<DecoRoomPanelUpgrade>("DecoRoomPanelUpgrade");
    registry.Add<DecoRoomPanelMap>("DecoRoomPanelMap");
    registry.Add<SpecialObject>("SpecialObject");
    registry.Add<SpecialRoom>("SpecialRoom");
    registry.Add<Room>("Room");
    registry.Add<AnimalBox>("AnimalBox");
    registry.Add<BoxFlap>("BoxFlap");
    registry.Add<OutdoorArea>("OutdoorArea");
    registry.Add<Door>("Door");
    registry.Add<AnimalTarget>("AnimalTarget");
    registry.Add<Furniture>("Furniture");
    registry.Add<CompabilitySet>("CompabilitySet");
    registry.Add<RoomEquipment>("RoomEquipment");
    registry.Add<Indicator>("Indicator");
    registry.Add<TherapyIndicator>("TherapyIndicator");
    registry.Add<SimpleRotationAnimator>("SimpleRotationAnimator");
    // Goes through AddBehaviour, as LootEvents does below, although its neighbour
    // SimpleRotationAnimator is added with Add.
    registry.AddBehaviour<RandomAnimationState>("RandomAnimationState");
    // Its header lies in the minigames folder, but it is registered here and not with the
    // minigames.
    registry.Add<HidableObject>("HidableObject");
    registry.Add<Discharge>("Discharge");
    registry.Add<Fx>("Fx");
    registry.Add<LootSpawner>("LootSpawner");
    registry.Add<LootBox>("LootBox");
    registry.AddBehaviour<LootEvents>("LootEvents");
    // BoxTimer and TimerBox are two types with their own strings. Swapped strings would still
    // compile and give content the wrong type.
    registry.Add<BoxTimer>("BoxTimer");
    registry.Add<TimerBox>("TimerBox");
    // The last two actions belong to Room and AnimalBox, which are added much further up.
    registry.AddAction("OnBack", &Room::OnBack);
    registry.AddAction("OnFlap", &AnimalBox::OnFlap);
}

} // namespace vetora
