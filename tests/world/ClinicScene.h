/*
 * Builds a small clinic in the constructor and gives derived tests short ways to reach its slots,
 * patients, equipment and items. Component types are registered first, then the templates are
 * added as content, and then the inventory and the clinic are built, followed by one Step(). Tests
 * therefore start from a complete scene in which Facility::instance and DecoManager::instance can
 * be used. The helpers hand out references into that scene, which hold only as long as the objects
 * behind them.
 */
#pragma once

#include "app/Components.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
#include "support/SceneTest.h"
#include "world/deco/DecoManager.h"
#include "world/facility/Facility.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/Furniture.h"
#include "world/rooms/Indicator.h"

namespace vetora {

/// A small clinic: a reception for all, an x-ray room for all, a cat box with a flap and a run, and a dog box that is
/// not bought. Box furniture has a cat set, a set for all, and bowls, water and litter in each; rooms have only a
/// stand for all. Carpets come in variations 0 and 1. With `baked`, the game's real content is there too.
class ClinicScene : public SceneTest {
protected:
    // `baked` goes on to SceneTest before anything is registered or added here. Tests that need
    // the game's own screens and texts pass true.
    explicit ClinicScene(bool baked = false) : SceneTest(baked) {
        RegisterAllComponents(registry);
        // The type may be registered already at this point, so it is added only if the registry
        // lacks it.
        if (!registry.FindType("AnimalData"))
            registry.Add<AnimalData>("AnimalData");
        // Template names give kind, variation and level in two digits, and a level of 0 is left
        // out: furnitureBox_00_02 is variation 0 at level 2, carpet_01 is variation 1 at level 0.
        // The pieces share BoxFurniture or RoomFurniture and set just id, level and variation on
        // it. Tests count on the gaps too: a box has levels 1 and 2 of variation 0, and asking for
        // another combination finds no template.
        AddContent(R"(
            object Equipment
              object Bowl
                RoomEquipment type=food requiredItemType=food
              object Water
                RoomEquipment type=water requiredItemType=water
              object Litter
                RoomEquipment type=clean requiredItemType=clean
            object BoxFurniture
              Furniture decoName=box
                compabilitySets
                  - cats certificate=all AnimalClass=small_cat objects=Cats animalTargets=CatStd,CatSleep,CatFood
                  - all certificate=all AnimalClass=all objects=All animalTargets=AllStd
              object Cats
                instance Equipment Kit
                object CatStd at=0,0,1
                  AnimalTarget type=std
                object CatSleep at=1,0,0
                  AnimalTarget type=sleep
                object CatFood at=-1,0,0
                  AnimalTarget type=food offset=1
              object All
                instance Equipment Kit
                object AllStd
                  AnimalTarget type=std
            object furnitureBox_00_01
              instance BoxFurniture Piece
                Furniture id=furnitureBox level=1 variation=0
            object furnitureBox_00_02
              instance BoxFurniture Piece
                Furniture id=furnitureBox level=2 variation=0
            object RoomFurniture
              Furniture decoName=stand
                compabilitySets
                  - all certificate=all AnimalClass=all objects=Stand animalTargets=Std,Out
              object Stand
                object Std
                  AnimalTarget type=std
                object Out at=0,0,5
                  AnimalTarget type=outside
            object furnitureEntrance_00_01
              instance RoomFurniture Piece
                Furniture id=furnitureEntrance level=1 variation=0
            object furnitureXrayroom_00_01
              instance RoomFurniture Piece
                Furniture id=furnitureXrayroom level=1 variation=0
            object Unbought
              Furniture decoName=unbought level=0 variation=-1
            object carpet_00
              DecoObject decoName=carpet0 id=carpet variation=0
            object carpet_01
              DecoObject decoName=carpet1 id=carpet variation=1
            object Highlight active=false
              Quad
            object Signs
              Indicator
                indicators
                  - therapy indicator=Therapy
                  - hunger indicator=Hunger
                  - thirst indicator=Thirst
                  - dirty indicator=Dirty
                  - privateHelper indicator=Helper
              object Therapy
              object Hunger
              object Thirst
              object Dirty
              object Helper
              object Any
                TherapyIndicator therapy=undef
              object Xray
                TherapyIndicator therapy=xray
        )");
        // food_std is the standard food and food_meat is not, so a test can tell a bowl that kept
        // its item from one that holds the standard food.
        Build(R"(
            object Items
              Inventory
                items
                  - variation=water_std type=water standard=true
                  - variation=food_std type=food standard=true
                  - variation=food_meat type=food feedingType=carnivore
                  - variation=clean_std type=clean standard=true
        )");
        // `place` gives each slot a Highlight, a Cam and an Anchor, and the components refer to
        // them by these names. The lines under a `place` go in at `children`, so the Room,
        // AnimalBox or DecoContainer sits on the slot object itself, where room() looks for it.
        // The piece under Anchor is what the slot shows at the start. DogBox starts with Unbought,
        // at level 0 and variation -1. The ids 1 to 5 are unique across rooms, boxes and the
        // carpet.
        clinic = &Build(R"(
            define place name piece signs=true
              object $name
                children
                instance Highlight
                object Cam
                  CameraTarget
                object Anchor
                  instance $piece
                if $signs
                  instance Signs
            object Clinic
              Facility
                houses Main
              DecoManager placeholders=Unbought folder=
                decos
                  - carpets carpet decoClass=decoIndoor
                    variations
                      - carpet_00
                      - carpet_01
                    upgradeIds carpet_up
              object Main
                House id=0
                place Reception furnitureEntrance_00_01
                  Room id=1 roomId=reception decoType=furnitureEntrance animalFamilies=all decoAnchor=Anchor highlightObject=Highlight decoCamTarget=Cam
                    camTargets
                      - all target=Cam
                place Xray furnitureXrayroom_00_01
                  Room id=2 roomId=xray decoType=furnitureXrayroom animalFamilies=all decoAnchor=Anchor highlightObject=Highlight decoCamTarget=Cam
                    camTargets
                      - all target=Cam
                place CatBox furnitureBox_00_01
                  AnimalBox id=3 roomId=box1 decoType=furnitureBox animalFamilies=small_cat decoAnchor=Anchor highlightObject=Highlight decoCamTarget=Cam \
                      outdoorArea=Run
                    camTargets
                      - all target=Cam
                  object Flap layer=8
                    BoxFlap
                    object Inside
                      AnimalTarget type=flap_inside
                    object Outside
                      AnimalTarget type=outside
                  object Run at=0,0,-4 scale=2,3,1
                    OutdoorArea
                place DogBox Unbought signs=false
                  AnimalBox id=4 roomId=box2 decoType=furnitureBox animalFamilies=large_dog decoAnchor=Anchor highlightObject=Highlight decoCamTarget=Cam
                    camTargets
                      - all target=Cam
                place Carpet carpet_00 signs=false
                  DecoContainer id=5 decoType=carpet decoAnchor=Anchor highlightObject=Highlight decoCamTarget=Cam
        )");
        Step();
    }

    // Dereferences the static instance, so it needs the clinic that the constructor builds.
    Facility& facility() const { return *Facility::instance; }
    // The name is that of an object directly under Main, such as `Xray`, and must exist, because
    // the result of Find() is used at once. Without a template argument the slot is taken as a
    // Room; ask for AnimalBox to reach what only a box has.
    template <class T = Room>
    T& room(std::string_view name) const {
        return clinic->Find("Main/" + std::string(name))->Require<T>();
    }
    // This slot is a plain DecoContainer and not a Room, so the type must be given.
    DecoContainer& carpet() const { return room<DecoContainer>("Carpet"); }

    /// A patient of the class, not yet in any room.
    AnimalData& Patient(AnimalClass family, AnimalCertificate certificate = AnimalCertificate::cat) {
        // The counter is raised before use: the first patient is the object Patient1 with the id
        // 1, and names and ids do not repeat within a test.
        Object& made = Build(std::string("object Patient") + std::to_string(++patients) +
                             "\n  AnimalData family=" + NameOf(family) + "\n");
        AnimalData& patient = made.Require<AnimalData>();
        patient.saveData().id = patients;
        // The certificate is held in the save data and on the patient itself; both are set so that
        // they agree.
        patient.saveData().certificate = certificate;
        patient.saveData().fresh = true;
        patient.certificate = certificate;
        return patient;
    }

    // Reaches into the furniture shown at the moment. After a change of the piece, call this again
    // instead of keeping the reference, since the new furniture has equipment of its own. The room
    // must show furniture with the asked equipment, which in this clinic means box furniture and
    // not the stands.
    static RoomEquipment& Slot(Room& room, RoomEquipmentType type) {
        return *room.currentFurniture()->GetEquipment(type);
    }
    // Throws with the item's name instead of handing on a null, so a variation missing from the
    // inventory ends the test at its cause.
    static const Item& ItemOf(ItemVariation variation) {
        const Item* item = Inventory::GetItem(variation);
        if (!item)
            throw std::logic_error("no item " + NameOf(variation));
        return *item;
    }

    // Root of the built clinic, set by the constructor; room() searches from here.
    Object* clinic = nullptr;
    // Number of patients made so far, which is also the id of the latest one.
    int patients = 0;
};

} // namespace vetora
