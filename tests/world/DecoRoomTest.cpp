/*
 * Drives the details block of a room, with its style, upgrade and map panels, and the window that
 * pages through rooms, by direct calls, then reads back rooms, coins and texts. A test hands a
 * room to SetRoom, taps entries or buys something, and checks what holds while the room is shown
 * and after it is taken off. Coins, the purchase event and the catalogue are static state, so the
 * fixture sets the coins itself and empties the event at its end. A tapped style stays a preview
 * until it is paid for, and much of the checking turns on that difference.
 */
#include "device/Preferences.h"
#include "engine/ui/Rect.h"
#include "platform/loca/LocaManager.h"
#include "store/IngameStore.h"
#include "store/StoreTest.h"
#include "support/LogCapture.h"
#include "ui/popups/PopupRoomDetails.h"
#include "world/ClinicScene.h"
#include "world/deco/DecoRoomDetails.h"

namespace vetora {
namespace {

using Store::IngameStore;

/// The small clinic with a second x-ray style at level 1, three level steps for each kind of room, a store that
/// sells them, and a details block with all three panels beside a paging window of rooms.
class DecoRoomTest : public ClinicScene {
protected:
    DecoRoomTest() {
        // Yields furnitureXrayroom_01_01, furnitureXrayroom_00_02 and furnitureXrayroom_00_03.
        // Style 1 is added at level 1 only, so the tests that raise the level do it with style 0.
        AddContent(R"(
            define xrayStyle variation level
              object furnitureXrayroom_0${variation}_0$level
                instance RoomFurniture Piece
                  Furniture id=furnitureXrayroom level=$level variation=$variation
            xrayStyle 1 1
            xrayStyle 0 2
            xrayStyle 0 3
        )");
        DecoManager& catalogue = *DecoManager::instance;
        catalogue.decos.push_back(Kind(DecoType::furnitureXrayroom, {"furnitureXrayroom_00", "furnitureXrayroom_01"}));
        catalogue.decos.push_back(Kind(DecoType::furnitureBox, {"furnitureBox_00"}));
        catalogue.Init();
        // Of the level steps only the second of the x-ray room and the first of the box are on
        // sale, so a test that buys an upgrade has to use one of these two ids.
        Build(R"(
            object Store
              IngameStore
                items
                  - id=furnitureXrayroom_00 priceCoins=300 consumable=true
                  - id=furnitureXrayroom_01 priceCoins=300 consumable=true
                  - id=furnitureXrayroom_level2 priceCoins=1000 consumable=true
                  - id=furnitureBox_level1 priceCoins=400 consumable=true
        )");
        // Covers the dearest test: two upgrades at 1000 each use up exactly these coins.
        IngameStore::coins = 2000;
        details = &Build(R"(
            define priceButton name
              object $name
                IngameStoreButton
            object Details
              DecoRoomDetails panelStyle=Style panelUpgrade=Upgrade panelMap=Map
              object Style
                DecoRoomPanelStyle showDescriptionIfUnpurchased=true txtHeader=Header txtStyle=Name \
                    txtDescription=Description entryTemplate=Entries/Entry btnPurchase=Buy
                object Header
                  Text
                object Name
                  Text
                object Description
                  Text
                object Entries
                  object Entry active=false
                    Button
                    object Icon
                      Image
                    object Selected active=false
                priceButton Buy
              object Upgrade
                DecoRoomPanelUpgrade txtDescription=Description btnPurchase=Buy
                  indicators
                    - xray levelObjects=Xray0,Xray1,Xray2,Xray3
                    - box levelObjects=Box0,Box1,Box2,Box3
                object Description
                  Text
                priceButton Buy
                each level 0 1 2 3
                  object Xray$level
                  object Box$level
              object Map
                DecoRoomPanelMap rectMap=Frame/Plan rectFrame=Frame
                object Frame
                  Rect size=300,200
                  object Plan
                    Rect size=1000,500 anchor=topLeft pivot=0,1
        )")
                       .Require<DecoRoomDetails>();
        Step();
    }

    // The event is static and outlives the fixture, so a listener still joined here would be
    // called in later tests with references to objects that are gone.
    ~DecoRoomTest() override { IngameStore::OnPurchase.Clear(); }

    // Makes a room kind with one variation per store id and three upgrade ids. Upgrade id i leads
    // from level i to level i + 1: a box at level 0 is offered furnitureBox_level1, an x-ray room
    // at level 1 furnitureXrayroom_level2.
    static DecoInfo Kind(DecoType type, std::vector<std::string> ids) {
        DecoInfo info;
        info.type = type;
        info.decoClass = DecoInfo::DecoClass::room;
        const std::string name = NameOf(type);
        info.upgradeIds = {name + "_level1", name + "_level2", name + "_level3"};
        // The place in the list is the variation number, so furnitureXrayroom_01 has to come
        // second to be variation 1.
        for (std::string& id : ids)
            info.variations.push_back({.storeID = std::move(id), .locaID = "STYLE"});
        return info;
    }

    DecoRoomPanelStyle& style() const { return *details->panelStyle; }
    DecoRoomPanelUpgrade& upgrade() const { return *details->panelUpgrade; }
    std::string TextOf(std::string_view path) const {
        return details->GetObject().Find(path)->Require<Text>().GetText();
    }
    bool Shows(std::string_view path) const { return details->GetObject().Find(path)->IsActiveSelf(); }
    // Raises the click event of the entry's button, so the panel's own handler runs. An index past
    // the entries throws and fails the test.
    void TapEntry(std::size_t index) const { style().entries.at(index)->Require<Button>().onClicked.Raise(); }

    // Members are constructed before the constructor body runs, so both exist by the time the
    // store and the details block are built.
    device::Preferences preferences;
    Store::RecordedAnalytics analytics;
    DecoRoomDetails* details = nullptr;
};

/// Whatever texts the tests before have loaded.
std::string Loca(std::string_view id) {
    return LocaManager::GetString(id);
}

TEST_F(DecoRoomTest, APreviewThatIsNotBoughtGoesBackAndABoughtOneStaysAndIsPaid) {
    Room& xray = room("Xray");
    details->SetRoom(&xray);
    ASSERT_EQ(style().entries.size(), 2U);
    EXPECT_EQ(DecoManager::instance->decoRoom, &xray);

    // The room's own style sells nothing.
    TapEntry(0);
    EXPECT_FALSE(Shows("Style/Buy"));
    TapEntry(1);
    EXPECT_EQ(xray.variation(), 1);
    EXPECT_TRUE(Shows("Style/Buy"));
    EXPECT_EQ(style().btnPurchase->id, "furnitureXrayroom_01");

    // Leaving takes the preview back; the block shows no room and the catalogue upgrades none. Of the preview's
    // furniture nothing is left behind.
    details->SetRoom(nullptr);
    EXPECT_EQ(xray.variation(), 0);
    EXPECT_EQ(DecoManager::instance->decoRoom, nullptr);
    Step();
    // The one child left is the furniture of style 0.
    EXPECT_EQ(xray.decoAnchor->Children().size(), 1U);

    details->SetRoom(&xray);
    TapEntry(1);
    // Buys with the id that the button carried above: 2000 - 300 = 1700 coins.
    style().OnSetStyle("furnitureXrayroom_01", Store::CurrencyType::coins);
    EXPECT_EQ(IngameStore::coins, 1700);
    EXPECT_EQ(xray.variation(), 1);
    // This is the style the room falls back to on leaving. The purchase has to move it from 0 to
    // 1, or the SetRoom(nullptr) below would undo a paid style.
    EXPECT_EQ(style().orgVariation, 1);
    EXPECT_FALSE(Shows("Style/Buy"));
    EXPECT_TRUE(style().entries.at(1)->Find("Selected")->IsActiveSelf());
    details->SetRoom(nullptr);
    EXPECT_EQ(xray.variation(), 1);

    // Going back to the first style costs again.
    details->SetRoom(&xray);
    TapEntry(0);
    EXPECT_TRUE(Shows("Style/Buy"));
    style().OnSetStyle("furnitureXrayroom_00", Store::CurrencyType::coins);
    EXPECT_EQ(IngameStore::coins, 1400);
    EXPECT_EQ(xray.variation(), 0);
    EXPECT_EQ(style().orgVariation, 0);
}

TEST_F(DecoRoomTest, ASaveDuringAPreviewKeepsTheStyleTheRoomOwns) {
    Room& xray = room("Xray");
    details->SetRoom(&xray);
    TapEntry(1);
    // The room shows style 1 at this moment, yet its record has to name style 0, since nothing has
    // been paid.
    EXPECT_EQ(xray.GetSavedata(0).decoVariation, 0);
    // The name ends in the variation and then the level, so 00_01 is style 0 at level 1.
    EXPECT_EQ(xray.GetSavedata(0).decoName, "furnitureXrayroom_00_01");
    // Read back after a quit in the middle of the preview, the record shows the owned style.
    const DecoContainerSavedata saved = xray.GetSavedata(0);
    details->SetRoom(nullptr);
    // Puts style 1 in place for real, so that the 0 expected after reading the record can come
    // only from the record.
    xray.SetDecoVariation(1, 1, true);
    xray.SetSavedata(0, &saved, 1);
    EXPECT_EQ(xray.variation(), 0);

    details->SetRoom(&xray);
    TapEntry(1);
    style().OnSetStyle("furnitureXrayroom_01", Store::CurrencyType::coins);
    // Once paid, the same style that was held back from the record above is written to it.
    EXPECT_EQ(xray.GetSavedata(0).decoVariation, 1);
}

TEST_F(DecoRoomTest, AnUnboughtBoxShowsItsNameTheBuyingStepAndItsPlaceOnTheMap) {
    auto& box = room<AnimalBox>("DogBox");
    box.locaID = "ROOM_BOX";
    box.mapCoordinates = {512, 512};
    details->SetRoom(&box);
    EXPECT_EQ(TextOf("Style/Header"), Loca("ROOM_BOX"));
    // A room at level 0 has no style to name, and its single variation makes no entry to tap
    // either. The description takes their place because the panel is built with
    // showDescriptionIfUnpurchased.
    EXPECT_EQ(TextOf("Style/Name"), "");
    EXPECT_TRUE(Shows("Style/Description"));
    EXPECT_TRUE(style().entries.empty());
    EXPECT_TRUE(Shows("Upgrade/Buy"));
    EXPECT_EQ(upgrade().btnPurchase->id, "furnitureBox_level1");
    // The text number is the level plus one: level 0 asks for 01 here, and the top level 3 for 04
    // in the upgrade test.
    EXPECT_EQ(TextOf("Upgrade/Description"), Loca("STORE_UPGRADE_ROOM_01"));
    // Both kinds have a row of level objects in the same panel. Only the row of the shown kind may
    // light up, at the room's level.
    EXPECT_TRUE(Shows("Upgrade/Box0"));
    EXPECT_FALSE(Shows("Upgrade/Xray0"));

    EXPECT_TRUE(Shows("Map/Frame"));
    const Vec2 at = details->GetObject().Find("Map/Frame/Plan")->Require<Rect>().Offset();
    // The plan is moved so that the room's point lies in the middle of the 300 by 200 frame: x =
    // 150 - 512 = -362 and y = 512 - 100 = 412. The offset is not held at the plan's edge, which
    // would stop y at 500 - 200 = 300.
    EXPECT_FLOAT_EQ(at.x, -362);
    EXPECT_FLOAT_EQ(at.y, 412);

    details->SetRoom(&room("Xray"));
    // The frame switched on for the box has to go off again, or it would show the box's place for
    // another room.
    EXPECT_FALSE(Shows("Map/Frame"));
}

TEST_F(DecoRoomTest, TheUpgradeStepFollowsTheLevelAndEndsAtTheTop) {
    Room& xray = room("Xray");
    details->SetRoom(&xray);
    EXPECT_EQ(upgrade().btnPurchase->id, "furnitureXrayroom_level2");
    EXPECT_EQ(TextOf("Upgrade/Description"), Loca("STORE_UPGRADE_ROOM_02"));
    EXPECT_TRUE(Shows("Upgrade/Xray1"));

    // The catalogue, which hears the purchase event first, raises the level; the block refreshes on the same event.
    const Trackable listening;
    // Stands in for the catalogue and sets level 2 itself; the purchase alone would only take the
    // coins.
    IngameStore::OnPurchase.Join(&listening, [&](const Store::PurchaseData&) { xray.SetDecoVariation(0, 2, false); });
    // Switching the block off and on puts it behind the listener above. Were it called first, it
    // would refresh while the room is still at level 1.
    details->SetEnabled(false);
    details->SetEnabled(true);
    details->SetRoom(&xray);
    upgrade().OnUpgrade("furnitureXrayroom_level2", Store::CurrencyType::coins);
    EXPECT_EQ(IngameStore::coins, 1000);
    EXPECT_EQ(xray.level(), 2);
    EXPECT_TRUE(Shows("Upgrade/Xray2"));
    EXPECT_FALSE(Shows("Upgrade/Xray1"));
    EXPECT_EQ(TextOf("Upgrade/Description"), Loca("STORE_UPGRADE_ROOM_03"));

    // A purchase whose event takes the room off the panel still settles the room that was bought.
    IngameStore::OnPurchase.LeaveAll(&listening);
    // Sets level 3 and clears the panel in the middle of the purchase, so code that runs after the
    // event can't rely on the panel still having a room.
    IngameStore::OnPurchase.Join(&listening, [&](const Store::PurchaseData&) {
        xray.SetDecoVariation(0, 3, false);
        details->SetRoom(nullptr);
    });
    details->SetRoom(&xray);
    {
        const LogCapture log;
        // The level 2 step is bought again because the store sells no third one. It takes the last
        // 1000 coins, and the new level comes from the listener, not from the id.
        upgrade().OnUpgrade("furnitureXrayroom_level2", Store::CurrencyType::coins);
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }
    EXPECT_EQ(xray.level(), 3);
    // Both listeners capture locals of this test by reference, so they have to leave the event
    // before those locals go out of scope.
    IngameStore::OnPurchase.LeaveAll(&listening);

    xray.SetDecoVariation(0, 3, true);
    {
        const LogCapture log;
        details->SetRoom(&xray);
        // Three upgrade ids end at level 3, so there is no next step to offer. That is logged as
        // information, as it is a normal state and no error.
        EXPECT_THAT(log.information, testing::Contains(testing::HasSubstr("cannot be upgraded")));
    }
    EXPECT_FALSE(Shows("Upgrade/Buy"));
    EXPECT_EQ(TextOf("Upgrade/Description"), Loca("STORE_UPGRADE_ROOM_04"));
}

TEST_F(DecoRoomTest, TheRoomWindowPagesRoundItsListAndLeavesEveryRoomItsOwnStyle) {
    auto& window = Build("object Window\n  PopupRoomDetails btnPrevious=Previous btnNext=Next\n"
                         "  object Previous\n    Button\n  object Next\n    Button\n")
                       .Require<PopupRoomDetails>();
    // Has to be set before Init, which shows the first room of the list in this block.
    window.details = details;
    window.Init({"xray", "reception"}, {});
    EXPECT_EQ(details->room.Get(), &room("Xray"));
    EXPECT_TRUE(window.btnNext->GetObject().IsActiveSelf());
    // Leaves an unpaid preview in the x-ray room, which paging on has to take back just as
    // SetRoom(nullptr) does.
    TapEntry(1);
    window.OnNext();
    EXPECT_EQ(details->room.Get(), &room("Reception"));
    EXPECT_EQ(room("Xray").variation(), 0);
    // Wraps from index 1, the last of two, to 0; the step back below wraps from 0 to 1.
    window.OnNext();
    EXPECT_EQ(window.currentIndex, 0);
    window.OnPrevious();
    EXPECT_EQ(window.currentIndex, 1);

    window.Init({"xray"}, {});
    EXPECT_FALSE(window.btnNext->GetObject().IsActiveSelf());
    EXPECT_FALSE(window.btnPrevious->GetObject().IsActiveSelf());
    // With a single room both steps lead back to index 0, so calls that come in while the buttons
    // are hidden change nothing.
    window.OnNext();
    window.OnPrevious();
    EXPECT_EQ(details->room.Get(), &room("Xray"));

    // An id the clinic does not know shows nothing.
    window.Init({"nowhere"}, {});
    EXPECT_EQ(details->room.Get(), nullptr);
}

} // namespace
} // namespace vetora
