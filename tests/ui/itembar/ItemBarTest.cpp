/*
 * Drives the item bar as a player would, with a simulated finger on a built scene, and checks what
 * the bar reports and shows. Show hands the fixture's Listener to the inventory; finger actions on
 * the slots then come back as text lines in heard. SlotOf and OnScreen turn items and world points
 * into places for the finger. Tests compare the whole list, so an extra event fails as surely as a
 * missing one.
 */
#include "app/Components.h"
#include "core/items/Inventory.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "platform/camera/CamControl.h"
#include "platform/input/SceneInput.h"
#include "support/Finger.h"
#include "support/SceneTest.h"
#include "ui/itembar/IInventoryFrame.h"
#include "ui/itembar/IInventoryListener.h"
#include "ui/itembar/Slot.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/UIManager.h"

namespace vetora {
namespace {

using testing::ElementsAre;

/// Writes down what the bar tells, one line per event.
class Listener final : public IInventoryListener {
public:
    std::vector<std::string> heard;
    Vec3 lastPosition{};

    void OnItemDrag(const Item& item, Vec3 mousePos) override { Hear("drag", item, mousePos); }
    // A run of moves leaves a single "move", so the number of steps a finger takes does not matter
    // to the tests; the position is still updated every time.
    void OnItemMove(const Item& /*item*/, Vec3 mousePos) override {
        lastPosition = mousePos;
        if (heard.empty() || heard.back() != "move")
            heard.emplace_back("move");
    }
    void OnItemDrop(const Item& item, Vec3 mousePos, DropTargetType uiTarget) override {
        Hear("drop " + NameOf(uiTarget), item, mousePos);
    }
    void OnItemClick(const Item& item, Vec3 mousePos) override { Hear("click", item, mousePos); }

private:
    void Hear(const std::string& what, const Item& item, Vec3 mousePos) {
        heard.push_back(what + " " + NameOf(item.variation));
        lastPosition = mousePos;
    }
};

/// The real bar of the game below an interface with the popups, over a scene in which the camera looks along +x at
/// a patient that takes drops, and beside it at a shelf that does not. A sign at the top left stops fingers.
class ItemBar : public SceneTest {
protected:
    ItemBar() : SceneTest(true) { RegisterAllComponents(registry); }

    void SetUp() override {
        // Start is turned 90 degrees about y, which points its camera along +x toward Patient and
        // Shelf at x = 20. Both have colliders, but only Patient carries a DropTarget. The low
        // order of Catcher's canvas leaves it the touches that nothing above takes.
        Build(R"(
            object stage
              object Rig
                CamInterface Eye area=Area maxZoom=4
                CamControl startZoomFactor=.5 cam=Rig standardTargets=Start
                object Eye
                  Camera
              object Area scale=8,1,12
              object Start turn=0,90,0
                Camera fieldOfView=40
                CameraTarget start
              object Patient at=20,0,0 layer=9
                BoxCollider size=2
                DropTarget animal
              object Shelf at=20,0,-6
                BoxCollider size=2
              object Catcher
                Canvas order=-100
                HitArea
                SceneInput
              object Interface
                UIManager popupGroup=Popups/Popups dragItem=Inventory/Bar/Bar/DragIcon \
                    dragItemImage=Inventory/Bar/Bar/DragIcon
                  states
                    - start id=start
                instance items/inventory Inventory
                instance ui/popups/popups Popups
                  patch Popups/Windows
                    object Shop active=false
                      Popup storeSmall texts=Message
                      object Message
                        Text
                object Sign
                  Canvas order=30
                  object Board
                    Rect topLeft at=20,-20 size=200,100
                    HitArea
        )");
        // These calls go through instance pointers to objects from the scene text, so the build
        // has to come first.
        inventory().Init();
        inventory().InitSaveGame();
        PopupManager::instance->Init();
        CamControl::SetFreeMode(true);
        Step();
    }

    Object& At(std::string_view path) const { return *Ref<Object>(world.Find(path)); }
    static Inventory& inventory() { return *Inventory::instance; }
    IInventoryFrame& frame(std::string_view name = "Std") const {
        return world.Find("Inventory/Bar/Bar/Tray/" + std::string(name))->Require<IInventoryFrame>();
    }
    void Show(std::vector<ItemType> types, InventoryStyle style = InventoryStyle::standard,
              std::vector<FeedingClass> feeding = {FeedingClass::carnivore}) {
        Inventory::ShowItems(&listener, style, types, feeding);
        Run(.6F);
    }
    // Skips slots without an item and throws when none holds the variation, so the failure names
    // what is missing. Look the slot up again after the bar is rebuilt instead of keeping the
    // reference.
    Slot& SlotOf(ItemVariation variation, std::string_view frameName = "Std") const {
        for (const Ref<Slot>& slot : frame(frameName).Slots())
            if (slot->item() && slot->item()->variation == variation)
                return *slot;
        throw std::logic_error("no slot of " + NameOf(variation));
    }
    static float Opacity(const Slot& slot) { return slot.GetObject().Require<Group>().Alpha(); }
    static std::string Counter(const Slot& slot) { return slot.txtCounter->GetText(); }
    bool DragIconShown() const { return world.Find("Inventory/Bar/Bar/DragIcon")->IsActive(); }
    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }

    // Members are built in this order and destroyed in reverse, so the finger exists only while
    // input and pointer system do.
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    Listener listener;
};

TEST_F(ItemBar, ADropTellsWhatLiesUnderTheFinger) {
    Show({ItemType::food});
    struct Case {
        std::string_view where;
        Finger::Spot spot;
        std::string heard;
    };
    // This point lies 160 to the right of the first slot, and a drop there still counts as inside
    // the bar.
    const Finger::Spot bar = Finger::Spot(frame().Slots().front()->GetObject()).point + Vec2(160, 0);
    // Shelf and sign both give undef: one is a collider without a DropTarget, the other is
    // interface in front of the scene. The sky point lies 5 above and 5 beside the patient's
    // centre, past its box of size 2, so the drop gives none.
    for (const Case& drop :
         {Case{"patient", OnScreen({20, 0, 0}), "drop animal food_std"},
          Case{"shelf", OnScreen({20, 0, -6}), "drop undef food_std"},
          Case{"sign", Finger::Spot(At("Sign/Board")), "drop undef food_std"},
          Case{"sky", OnScreen({20, 5, 5}), "drop none food_std"}, Case{"bar", bar, "drop inventory food_std"}}) {
        listener.heard.clear();
        Slot& food = SlotOf(ItemVariation::food_std);
        finger.Press(food.GetObject());
        finger.MoveTo(drop.spot, 8);
        EXPECT_TRUE(frame().dragActive()) << drop.where;
        EXPECT_TRUE(DragIconShown()) << drop.where;
        EXPECT_FLOAT_EQ(Opacity(food), .5F) << drop.where;
        finger.Lift();
        EXPECT_THAT(listener.heard, ElementsAre("drag food_std", "move", drop.heard)) << drop.where;
        EXPECT_EQ(Vec2(listener.lastPosition), drop.spot.point) << drop.where;
        EXPECT_FALSE(frame().dragActive()) << drop.where;
        EXPECT_FALSE(DragIconShown()) << drop.where;
        EXPECT_FLOAT_EQ(Opacity(food), 1) << drop.where;
    }
}

TEST_F(ItemBar, TouchingTheSceneDuringADragCancelsItWithoutADrop) {
    Show({ItemType::food});
    const Slot& food = SlotOf(ItemVariation::food_std);
    finger.Press(food.GetObject());
    finger.MoveTo(OnScreen({20, 0, 0}), 8);
    // A second finger with its own number, so the first stays pressed on its drag.
    Finger other(1);
    int downs = 0;
    // The count shows that the tap reaches the scene as well as ending the drag.
    SceneInput::onPointerDown.Join(&At("Catcher"), [&](const PointerEvent&, IClickable*) { ++downs; });
    other.Tap(OnScreen({20, 5, 5}));
    EXPECT_EQ(downs, 1);
    EXPECT_FALSE(frame().dragActive());
    EXPECT_FALSE(DragIconShown());
    EXPECT_FLOAT_EQ(Opacity(food), 1);
    // The first finger lifts over the patient, where a drop would report animal, yet nothing more
    // is heard.
    finger.Lift();
    EXPECT_THAT(listener.heard, ElementsAre("drag food_std", "move"));
}

TEST_F(ItemBar, ATapInTheBarIsAClickAndCountersShowOnlyWhatIsUsedUp) {
    Show({ItemType::food, ItemType::treat});
    // An empty text means no counter is shown, while food_meat starts with a stock of 5.
    EXPECT_EQ(Counter(SlotOf(ItemVariation::food_std)), "");
    EXPECT_EQ(Counter(SlotOf(ItemVariation::food_meat)), "5");
    EXPECT_EQ(SlotOf(ItemVariation::food_meat).type(), Slot::SlotType::available);
    finger.Tap(SlotOf(ItemVariation::treat_01).GetObject());
    EXPECT_THAT(listener.heard, ElementsAre("click treat_01"));
    EXPECT_FALSE(frame().dragActive());
}

TEST_F(ItemBar, WhatHasRunOutIsBoughtAndTheBarIsBuiltAnew) {
    // Uses up the whole starting stock of 5, and does so before Show, so the bar is built with the
    // slot already empty.
    Inventory::ConsumeItem(ItemVariation::food_meat, 5);
    Show({ItemType::food});
    Slot* meat = &SlotOf(ItemVariation::food_meat);
    EXPECT_EQ(meat->type(), Slot::SlotType::empty);
    EXPECT_EQ(Counter(*meat), "0");

    // Neither a tap nor a drag uses it: the tap offers it in the store.
    finger.Drag(meat->GetObject(), OnScreen({20, 0, 0}));
    finger.Tap(meat->GetObject());
    EXPECT_THAT(listener.heard, ElementsAre());
    Run(.5F);
    ASSERT_TRUE(At("Popups/Windows/Shop").IsActive());
    EXPECT_EQ(At("Popups/Windows/Shop/Message").Require<Text>().GetText(), "item_food_meat");

    // The test plays the purchase by hand: it adds the goods itself and then answers the popup
    // with yes.
    Inventory::AddItem(ItemVariation::food_meat, 10);
    PopupManager::instance->OnButton("yes");
    // The slot is looked up again, because the rebuild may have replaced the one meat pointed to.
    meat = &SlotOf(ItemVariation::food_meat);
    EXPECT_EQ(meat->type(), Slot::SlotType::available);
    EXPECT_EQ(Counter(*meat), "10");
    EXPECT_THAT(frame().Items().size(), 2);
}

TEST_F(ItemBar, TheAlternativeBarOnlyHearsTaps) {
    Show({ItemType::food}, InventoryStyle::alternative);
    EXPECT_FALSE(frame("Std").IsActive());
    const Slot& food = SlotOf(ItemVariation::food_std, "Alt");
    // This drag ends over the patient and leaves no line, so the list below holds the later tap
    // alone.
    finger.Drag(food.GetObject(), OnScreen({20, 0, 0}));
    EXPECT_FALSE(DragIconShown());
    finger.Tap(food.GetObject());
    EXPECT_THAT(listener.heard, ElementsAre("click food_std"));
}

} // namespace
} // namespace vetora
