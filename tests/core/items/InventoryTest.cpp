/*
 * Checks the item stock and the item bar against a small scene written as text: one bar animator,
 * a catalogue of seven items and two frames to show them in. The fixture calls Init and then
 * InitSaveGame, so each test begins with the starting counts of the catalogue. The stock is
 * changed through static calls or by store id, and goes out and back in as a text record. For the
 * bar, ShowItems and Cleanup only ask for a change while it is open, and OnAnimEvent completes
 * that change.
 */
#include "core/items/Inventory.h"

#include "app/Components.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animator.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/itembar/IInventoryFrame.h"
#include "ui/itembar/Slot.h"

#include <limits>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class InventoryTest : public SceneTest {
protected:
    // The types are registered before Build, because the scene text refers to them by these names.
    // The catalogue has no cast and no stamp, and the tests rely on that for their cases of a
    // missing item. Only the two foods with a feeding type and the treat are consumable, and only
    // these three have a store id.
    InventoryTest() {
        RegisterAnimationComponents(registry);
        RegisterCoreComponents(registry);
        registry.Add<InventoryFrameStd>("InventoryFrameStd");
        registry.Add<InventoryFrameAlt>("InventoryFrameAlt");
        registry.Add<Slot>("Slot");
        resources.Add("cookie", Sprite::assetKind, "");
        Build(R"(
            machine bar
              bool active
              state shown
            object inventory
              Animator bar
              Inventory id=inventory frameStd=Std frameAlt=Alt
                items
                  - variation=water_std type=water standard=true
                  - variation=food_std type=food standard=true quality=1
                  - variation=food_meat type=food feedingType=carnivore consumable=true countStart=3 storeID=meat
                  - variation=food_plants type=food feedingType=herbivore consumable=true countStart=2 storeID=greens
                  - variation=treat_01 type=treat consumable=true countStart=4 storeID=cookie icon=cookie
                  - variation=bandage_std type=bandage countStart=0
                  - variation=patch_std type=patch
              object Std
                InventoryFrameStd slotTemplate=Full emptySlotTemplate=Full
                object Full
                  Slot
              object Alt
                InventoryFrameAlt slotTemplate=Full emptySlotTemplate=Full
                object Full
                  Slot
        )");
        // Init comes first, then InitSaveGame sets the stock to each item's countStart. patch_std
        // gives no countStart and begins with 1.
        Inventory::instance->Init();
        Inventory::instance->InitSaveGame();
        standard = &world.Find("inventory/Std")->Require<InventoryFrameStd>();
        alternative = &world.Find("inventory/Alt")->Require<InventoryFrameAlt>();
    }

    static Inventory& inventory() { return *Inventory::instance; }
    // Reads through the pointer without a check, so it may be asked only for items of the
    // catalogue: GetItem gives null for others such as cast_std.
    static int Count(ItemVariation variation) { return Inventory::GetItem(variation)->count; }
    // The animator sits on the same object as the inventory, and its "active" flag tells whether
    // the bar is open or told to open.
    static bool Active() { return inventory().GetObject().Require<Animator>().GetBool("active"); }
    // Keeps the order of the frame, so a comparison with ElementsAre checks the order of the slots
    // as well as their content.
    static std::vector<ItemVariation> Shown(const IInventoryFrame* frame) {
        std::vector<ItemVariation> shown;
        for (const Item* item : frame->Items())
            shown.push_back(item->variation);
        return shown;
    }

    IInventoryFrame* standard = nullptr;
    IInventoryFrame* alternative = nullptr;
};

TEST_F(InventoryTest, ConsumingCostsStockOnlyOfWhatIsUsedUp) {
    struct Case {
        ItemVariation item;
        int count;
        bool done;
        int left;
    };
    // The rows run one after the other on the same stock. Meat goes from 3 to 1, then a request
    // for 2 is refused and takes nothing, then the last one goes. The bandage and the patch are
    // not consumable, so their use succeeds whatever the count and leaves it alone: 5 bandages out
    // of 0, still 0.
    for (const Case& use : {Case{ItemVariation::food_meat, 2, true, 1}, Case{ItemVariation::food_meat, 2, false, 1},
                            Case{ItemVariation::food_meat, 1, true, 0}, Case{ItemVariation::bandage_std, 5, true, 0},
                            Case{ItemVariation::patch_std, 1, true, 1}}) {
        EXPECT_EQ(Inventory::ConsumeItem(use.item, use.count), use.done) << NameOf(use.item);
        EXPECT_EQ(Count(use.item), use.left) << NameOf(use.item);
    }
    // An item outside the catalogue cannot be used, and asking for it must not create an entry.
    EXPECT_FALSE(Inventory::ConsumeItem(ItemVariation::cast_std, 1));
    EXPECT_EQ(Inventory::GetItem(ItemVariation::cast_std), nullptr);
}

TEST_F(InventoryTest, ItemsAreAddedByVariationOrByTheirStoreId) {
    Inventory::AddItem(ItemVariation::food_meat, 2);
    // There is no such entry, so this addition has nowhere to go and must simply pass.
    Inventory::AddItem(ItemVariation::cast_std, 2);
    // The store id leads to treat_01: 4 + 3 = 7.
    EXPECT_TRUE(Inventory::AddItem("cookie", 3));
    EXPECT_FALSE(Inventory::AddItem("nothing", 3));
    EXPECT_FALSE(Inventory::AddItem("", 3));
    EXPECT_EQ(Count(ItemVariation::food_meat), 5);
    EXPECT_EQ(Count(ItemVariation::treat_01), 7);
    EXPECT_EQ(Count(ItemVariation::patch_std), 1);
}

TEST_F(InventoryTest, PremiumFoodFollowsTheFeedingAndFallsBackToTheStandard) {
    const std::vector<FeedingClass> grazer{FeedingClass::herbivore};
    // One matching class in the list is enough: no food is made for piscivores, but the meat suits
    // the second entry.
    const std::vector<FeedingClass> hunter{FeedingClass::piscivore, FeedingClass::carnivore};
    EXPECT_EQ(Inventory::GetPremium(ItemType::food, grazer), ItemVariation::food_plants);
    EXPECT_EQ(Inventory::GetPremium(ItemType::food, hunter), ItemVariation::food_meat);
    // Without any class neither special food suits, which leaves food_std. Treats have no standard
    // item, yet treat_01 is found below because it names no feeding type.
    EXPECT_EQ(Inventory::GetPremium(ItemType::food, {}), ItemVariation::food_std);
    EXPECT_EQ(Inventory::GetPremium(ItemType::treat, {}), ItemVariation::treat_01);
    EXPECT_EQ(Inventory::GetPremium(ItemType::water, grazer), ItemVariation::water_std);
    EXPECT_EQ(Inventory::GetPremium(ItemType::bandage, grazer), ItemVariation::bandage_std);
    EXPECT_EQ(Inventory::GetPremium(ItemType::cast, grazer), ItemVariation::none);
    // GetStandard looks for the standard mark alone, so it finds no treat although GetPremium
    // does.
    EXPECT_EQ(Inventory::GetStandard(ItemType::treat), ItemVariation::none);
    // An item without a feeding type suits every animal, even one with no classes at all.
    EXPECT_TRUE(Inventory::GetItem(ItemVariation::water_std)->IsForAnimal({}));
    EXPECT_FALSE(Inventory::GetItem(ItemVariation::food_meat)->IsForAnimal(grazer));
}

TEST_F(InventoryTest, TheRecordKeepsTheStockOfWhatIsUsedUp) {
    Inventory::ConsumeItem(ItemVariation::food_meat, 1);
    Inventory::AddItem(ItemVariation::patch_std, 4);
    Inventory::ConsumeItem(ItemVariation::food_plants, 2);
    const std::string record = inventory().GetSaveData();
    EXPECT_THAT(record, HasSubstr("ArrayOfItemSaveData"));
    // The patch is left out because it is not consumable, although its count was just raised. The
    // plants are left out because 2 - 2 leaves nothing to store.
    EXPECT_THAT(record, testing::Not(HasSubstr("patch_std")));
    EXPECT_THAT(record, testing::Not(HasSubstr("food_plants")));

    // Puts the starting counts back first, so that the 2 meat read below can come only from the
    // record; without the load it would be 3.
    inventory().InitSaveGame();
    inventory().SetSaveData(record, 2);
    EXPECT_EQ(Count(ItemVariation::food_meat), 2);
    EXPECT_EQ(Count(ItemVariation::treat_01), 4);
    // What the record does not name has nothing, instruments too.
    EXPECT_EQ(Count(ItemVariation::food_plants), 0);
    EXPECT_EQ(Count(ItemVariation::patch_std), 0);
}

TEST_F(InventoryTest, AWhollyUsedUpStockStartsAfreshAtTheNextLoad) {
    // These three are all the consumable items, so nothing remains that the record could name.
    for (const ItemVariation item : {ItemVariation::food_meat, ItemVariation::food_plants, ItemVariation::treat_01})
        Inventory::ConsumeItem(item, Count(item));
    const std::string record = inventory().GetSaveData();
    EXPECT_EQ(record, "");
    inventory().SetSaveData(record, 2);
    // Here the starting counts return, unlike with a record that names at least one item, where
    // the unnamed ones drop to 0.
    EXPECT_EQ(Count(ItemVariation::food_meat), 3);
    EXPECT_EQ(Count(ItemVariation::bandage_std), 0);
}

TEST_F(InventoryTest, AnUnreadableRecordIsAWarningAndANewStart) {
    const LogCapture log;
    Inventory::AddItem(ItemVariation::food_meat, 10);
    // The text breaks off before its closing tags. The exception is caught inside SetSaveData and
    // becomes one warning, and the stock falls back from 13 to the starting 3.
    inventory().SetSaveData("<ArrayOfItemSaveData><ItemSaveData><item>nonsense</item>", 2);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Inventory.SetSaveData(): exception: ")));
    EXPECT_EQ(Count(ItemVariation::food_meat), 3);

    // cast_std is a known variation without a catalogue entry. It is passed over, and the entry
    // after it is still loaded.
    inventory().SetSaveData("<ArrayOfItemSaveData><ItemSaveData><item>cast_std</item><count>4</count></ItemSaveData>"
                            "<ItemSaveData><item>treat_01</item><count>6</count></ItemSaveData>"
                            "</ArrayOfItemSaveData>",
                            2);
    EXPECT_EQ(Count(ItemVariation::treat_01), 6);
    EXPECT_EQ(Count(ItemVariation::food_meat), 0);
}

TEST_F(InventoryTest, AStockTooLargeToCountStaysAtTheLargestCount) {
    // Two entries for the same item are added up. 2147483000 twice is 4294966000, more than an int
    // can hold, so the sum stops at 2147483647.
    inventory().SetSaveData("<ArrayOfItemSaveData>"
                            "<ItemSaveData><item>treat_01</item><count>2147483000</count></ItemSaveData>"
                            "<ItemSaveData><item>treat_01</item><count>2147483000</count></ItemSaveData>"
                            "</ArrayOfItemSaveData>",
                            2);
    EXPECT_EQ(Count(ItemVariation::treat_01), std::numeric_limits<int>::max());
    // The purchase still counts as done, although the full stock cannot grow by the 10.
    EXPECT_TRUE(inventory().OnPurchase("cookie", 10, false));
    EXPECT_EQ(Count(ItemVariation::treat_01), std::numeric_limits<int>::max()) << "not wrapped round to a debt";
}

TEST_F(InventoryTest, TheStoreSellsPacksByStoreIdBeyondTheMaximum) {
    // Both start at -1 so that the checks can tell a written value from an untouched one. An
    // unsuccessful lookup writes too, and sets both to 0.
    int current = -1;
    int max = -1;
    EXPECT_TRUE(inventory().GetItemData("meat", current, max));
    EXPECT_EQ(current, 3);
    EXPECT_EQ(max, Inventory::itemCountMax);
    EXPECT_FALSE(inventory().GetItemData("", current, max));
    EXPECT_EQ(current, 0);
    EXPECT_EQ(max, 0);

    EXPECT_TRUE(inventory().OnPurchase("meat", 120, false));
    EXPECT_TRUE(inventory().OnPurchase("meat", 1, true));
    EXPECT_FALSE(inventory().OnPurchase("ham", 1, false));
    // 3 + 120 + 1 = 124. The last argument of OnPurchase makes no difference to the count, and the
    // refused "ham" adds nothing.
    EXPECT_EQ(Count(ItemVariation::food_meat), 124);

    // The ids come in catalogue order, and items without one are left out.
    EXPECT_THAT(inventory().GetStoreIDs(), ElementsAre("meat", "greens", "cookie"));
    EXPECT_EQ(inventory().GetPurchaseIcon("cookie").Name(), "cookie");
    EXPECT_FALSE(inventory().GetPurchaseIcon("ham"));
    EXPECT_EQ(inventory().OnUnlock("meat"), UnlockType::none);
}

TEST_F(InventoryTest, TheBarListsSuitableItemsInCatalogueOrder) {
    // The patch is asked for twice and ahead of the rest. Neither the order nor the repetition may
    // show in the bar, which goes by the catalogue. The meat is missing because it does not suit a
    // grazer.
    const std::vector<ItemType> asked{ItemType::patch, ItemType::food, ItemType::patch, ItemType::water};
    const std::vector<FeedingClass> grazer{FeedingClass::herbivore};
    Inventory::ShowItems(nullptr, InventoryStyle::standard, asked, grazer);
    EXPECT_EQ(inventory().CurrentFrame(), standard);
    EXPECT_TRUE(standard->IsActive());
    EXPECT_FALSE(alternative->IsActive());
    EXPECT_THAT(Shown(standard), ElementsAre(ItemVariation::water_std, ItemVariation::food_std,
                                             ItemVariation::food_plants, ItemVariation::patch_std));
    EXPECT_TRUE(Active());
}

TEST_F(InventoryTest, ANewRequestWaitsUntilTheBarHasClosed) {
    const std::vector<ItemType> food{ItemType::food};
    const std::vector<ItemType> treats{ItemType::treat};
    Inventory::ShowItems(nullptr, InventoryStyle::standard, food, {});
    // The bar is open, so this request only tells it to close. The old frame keeps its items
    // meanwhile, or they would change before the player's eyes.
    Inventory::ShowItems(nullptr, InventoryStyle::alternative, treats, {});
    EXPECT_FALSE(Active());
    EXPECT_THAT(Shown(standard), ElementsAre(ItemVariation::food_std));

    // Reports by hand that the bar has closed. Only now is the waiting request carried out: the
    // other frame takes over and the bar opens again.
    inventory().OnAnimEvent(UIAnimEventType::switched);
    EXPECT_EQ(inventory().CurrentFrame(), alternative);
    EXPECT_FALSE(standard->IsActive());
    EXPECT_THAT(Shown(alternative), ElementsAre(ItemVariation::treat_01));
    EXPECT_TRUE(Active());
}

TEST_F(InventoryTest, NothingSuitableShowsAClosedBar) {
    const std::vector<ItemType> food{ItemType::food};
    const std::vector<FeedingClass> grazer{FeedingClass::herbivore};
    // The catalogue has no stamps. The frame is chosen but gets no slots, and the bar stays
    // closed.
    Inventory::ShowItems(nullptr, InventoryStyle::alternative, std::vector{ItemType::stamp}, grazer);
    EXPECT_FALSE(Active());
    EXPECT_EQ(alternative->GetSlotCount(), 0);

    // The bar is closed already, so this takes effect at once, without a switched event. The undef
    // style selects no frame, and both go inactive.
    Inventory::ShowItems(nullptr, InventoryStyle::undef, food, {});
    EXPECT_EQ(inventory().CurrentFrame(), nullptr);
    EXPECT_FALSE(standard->IsActive());
    EXPECT_FALSE(alternative->IsActive());
}

TEST_F(InventoryTest, CleanupEmptiesTheBarOnceItHasHidden) {
    const std::vector<ItemType> food{ItemType::food};
    Inventory::ShowItems(nullptr, InventoryStyle::standard, food, {});
    // The listener is dropped at once, while the frame and its one slot stay until the bar has
    // hidden.
    Inventory::Cleanup();
    EXPECT_FALSE(Active());
    EXPECT_TRUE(standard->IsActive());
    EXPECT_EQ(standard->Listener(), nullptr);
    EXPECT_EQ(standard->GetSlotCount(), 1);

    inventory().OnAnimEvent(UIAnimEventType::hidden);
    EXPECT_EQ(standard->GetSlotCount(), 0);
    // The flag is static, so it would outlast this inventory if the hidden event did not reset it.
    EXPECT_FALSE(Inventory::clearOnHidden);
    EXPECT_FALSE(Inventory::IsDragActive());
}

} // namespace
} // namespace vetora
