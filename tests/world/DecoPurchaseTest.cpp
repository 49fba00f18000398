#include "store/IngameStore.h"
#include "support/LogCapture.h"
#include "ui/itembar/Slot.h"
#include "world/ClinicScene.h"
#include "world/deco/DecoContainer.h"
#include "world/deco/DecoMode.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The small clinic with its carpet laid, boxes in the catalogue (bought by `box_buy`, raised by `box_up`) and
/// decoration mode with one template of each kind of choice.
class DecoPurchaseTest : public ClinicScene {
protected:
    DecoPurchaseTest() {
        // Carpets that are laid: a slot at level 0 shows only what it is built with.
        AddContent(R"(
            object carpet_00_01
              DecoObject decoName=carpet0 id=carpet variation=0 level=1
            object carpet_01_01
              DecoObject decoName=carpet1 id=carpet variation=1 level=1
        )");
        carpet().SetDecoVariation(0, 1, true);
        DecoInfo boxes;
        boxes.type = DecoType::furnitureBox;
        boxes.decoClass = DecoInfo::DecoClass::room;
        boxes.variations.emplace_back();
        boxes.variations.back().storeID = "furnitureBox_00";
        boxes.upgradeIds = {"box_buy", "box_up"};
        catalogue.decos.push_back(boxes);
        catalogue.Init();
        mode = &Build(R"(
            define choice name look
              object $name
                Slot $look image=Icon txtCounter=Count
                object Icon
                  Image
                object Count
                  Text
            object Mode
              DecoMode availableTemplate=Row/Available selectedTemplate=Row/Selected lockedTemplate=Row/Locked \
                  buyTemplate=Row/Buy unavailableTemplate=Row/Unavailable emptyTemplate=Row/Empty \
                  emptySelectedTemplate=Row/EmptySelected slotBackground=Row
              object Row
                choice Available available
                choice Selected selected
                choice Locked locked
                choice Buy purchasable
                choice Unavailable unavailable
                choice Empty empty
                choice EmptySelected empty
        )")
                    .Require<DecoMode>();
        mode->Init();
    }
    ~DecoPurchaseTest() override { Store::IngameStore::regranting = false; }

    /// The looks of the row from left to right, and the counts they show.
    std::vector<std::string> Row() {
        Step();
        std::vector<std::string> looks;
        for (const Object* child : mode->GetObject().Find("Row")->Children())
            if (child->IsActiveSelf())
                if (const auto* slot = child->Get<vetora::Slot>())
                    looks.push_back(NameOf(slot->type()) + " " + child->Find("Count")->Require<Text>().GetText());
        return looks;
    }
    const Object& Button(std::size_t index) const { return mode->currentSlots.at(index)->GetObject(); }
    DecoContainer& dogBox() const { return room<DecoContainer>("DogBox"); }
    DecoContainer& catBox() const { return room<DecoContainer>("CatBox"); }

    DecoManager& catalogue = *DecoManager::instance;
    DecoMode* mode = nullptr;
};

TEST_F(DecoPurchaseTest, APieceEntersTheStockOnceWhereverItIsBoughtOrGranted) {
    // Bought or granted outside decoration mode: the daily reward's decoration is not lost.
    EXPECT_TRUE(catalogue.OnPurchase("carpet_01", 2, false));
    EXPECT_TRUE(catalogue.OnPurchase("carpet_01", 1, true));
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 3);
    // The products handed out again after a load are in the stock already.
    Store::IngameStore::regranting = true;
    EXPECT_TRUE(catalogue.OnPurchase("carpet_01", 1, true));
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 3);
    Store::IngameStore::regranting = false;
    // A variation id is taken even when no variation has it; other texts are not.
    EXPECT_TRUE(catalogue.OnPurchase("pond_07", 1, false));
    EXPECT_EQ(DecoManager::GetStock(DecoType::pond, 7), 1);
    EXPECT_FALSE(catalogue.OnPurchase("coins_small", 1, false));
    EXPECT_FALSE(catalogue.OnPurchase("", 1, false));
}

TEST_F(DecoPurchaseTest, UpgradesBuyAnEmptyRoomAndRaiseTheTargetOrTheFirstAtThatLevel) {
    ASSERT_EQ(dogBox().level(), 0);
    int current = -1;
    int max = -1;
    EXPECT_TRUE(catalogue.GetItemData("box_up", current, max));
    EXPECT_EQ(current, 0);
    EXPECT_EQ(max, 2);
    // No target: the first box still at level 0 is bought, and keeps an owned piece of the standard variation.
    EXPECT_TRUE(catalogue.OnPurchase("box_buy", 1, false));
    EXPECT_EQ(dogBox().level(), 1);
    EXPECT_EQ(dogBox().variation(), 0);
    EXPECT_EQ(DecoManager::GetStock(DecoType::furnitureBox, 0), 2);
    // The shown room is raised, even when another is first in the list.
    catalogue.decoRoom = &dogBox();
    EXPECT_TRUE(catalogue.OnPurchase("box_up", 1, true));
    EXPECT_EQ(dogBox().level(), 2);
    EXPECT_EQ(catBox().level(), 1);
    catalogue.decoRoom = nullptr;
    EXPECT_TRUE(catalogue.OnPurchase("box_up", 1, false));
    EXPECT_EQ(catBox().level(), 2);
    // No slot can take that step any more.
    EXPECT_FALSE(catalogue.OnPurchase("box_up", 1, false));
    EXPECT_EQ(DecoManager::GetStock(DecoType::furnitureBox, 0), 2);
    EXPECT_TRUE(catalogue.GetItemData("box_up", current, max));
    EXPECT_EQ(current, 2);
    EXPECT_TRUE(catalogue.GetItemData("carpet_01", current, max));
    EXPECT_EQ(current, 0);
    EXPECT_EQ(max, 1);
    EXPECT_FALSE(catalogue.GetItemData("", current, max));
    EXPECT_EQ(max, 0);
}

TEST_F(DecoPurchaseTest, ASelectedSlotAsksOnlyForItsOwnNextSteps) {
    catalogue.decos[0].upgradeIds.push_back("carpet_up2");
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    int current = -1;
    int max = -1;
    // The laid carpet has taken the first step.
    EXPECT_FALSE(catalogue.GetItemData("carpet_up", current, max));
    EXPECT_TRUE(catalogue.GetItemData("carpet_up2", current, max));
    EXPECT_EQ(current, 0);
    EXPECT_EQ(max, 1);
    EXPECT_FALSE(catalogue.GetItemData("box_buy", current, max));
}

TEST_F(DecoPurchaseTest, ListsIdsAndIconsAndReportsGrantsItCannotPlace) {
    EXPECT_THAT(catalogue.GetStoreIDs(),
                ElementsAre("carpet_00", "carpet_01", "carpet_up", "furnitureBox_00", "box_buy", "box_up"));
    EXPECT_FALSE(catalogue.GetPurchaseIcon("carpet_up"));
    EXPECT_EQ(catalogue.OnUnlock("carpet_01"), UnlockType::none);
    EXPECT_FALSE(catalogue.IsPurchaseable(DecoType::carpet, 1));
    const LogCapture log;
    DecoManager::AddItemAndPresent("carpet_01");
    DecoManager::AddItemAndPresent("sofa_01");
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 1);
    ASSERT_EQ(log.errors.size(), 2U);
    EXPECT_THAT(log.errors[0], HasSubstr("no empty container found for id carpet_01 with type carpet"));
    EXPECT_THAT(log.errors[1], HasSubstr("unknown id sofa_01"));
}

TEST_F(DecoPurchaseTest, AGrantedPieceIsPresentedInTheFirstEmptySlotOfItsKind) {
    catalogue.placeholders = {catalogue.placeholders.at(0), catalogue.placeholders.at(0)};
    carpet().SetDecoVariation(-1, 1, true);
    ASSERT_EQ(carpet().variation(), -1);
    DecoManager::AddItemAndPresent("carpet_01");
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 1);
    // The flight to the slot, the piece put in, and the flight back.
    facility().OnTeleport(false);
    facility().OnTeleport(true);
    EXPECT_EQ(carpet().variation(), 1);
    EXPECT_EQ(carpet().level(), 1);
    Step(3);
    facility().OnTeleport(false);
    facility().OnTeleport(true);
    EXPECT_FALSE(Facility::teleportTarget);
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 1);
}

TEST_F(DecoPurchaseTest, TheRowShowsEachVariationWithItsFreePieces) {
    // Nothing in the middle of the screen: no slot, no row.
    mode->OnTab(DecoType::undef);
    EXPECT_FALSE(DecoMode::currentContainer);
    EXPECT_TRUE(Row().empty());
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    EXPECT_EQ(DecoMode::currentContainer.Get(), &carpet());
    // A room is no choice of decoration mode.
    DecoMode::Select(&dogBox(), UIStateStyle::standard);
    EXPECT_EQ(DecoMode::currentContainer.Get(), &carpet());
    EXPECT_FALSE(DecoMode::nextContainer);
    // Variation 0 is in the slot; variation 1 is neither owned nor sold.
    EXPECT_THAT(Row(), ElementsAre("selected 1", "unavailable 0"));
    DecoManager::AddToStock(DecoType::carpet, 1, 2);
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    EXPECT_THAT(Row(), ElementsAre("selected 1", "available 2"));
    const LogCapture log;
    mode->SetVariation(Button(0));
    EXPECT_EQ(carpet().variation(), 1);
    EXPECT_THAT(Row(), ElementsAre("available 1", "selected 2"));
    EXPECT_THAT(log.information, ElementsAre("DecoMode.SetDecoAction: place_decoration"));
    // A button of no row does nothing.
    mode->SetVariation(mode->GetObject());
    EXPECT_EQ(carpet().variation(), 1);
}

TEST_F(DecoPurchaseTest, AnUnpaidPreviewIsNeverSavedAndIsTakenBack) {
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    mode->BuyVariation(Button(0));
    EXPECT_EQ(carpet().variation(), 1);
    EXPECT_TRUE(mode->temporaryDeco);
    // A save on pause or quit keeps what the slot had.
    EXPECT_EQ(carpet().GetSavedata(0).decoVariation, 0);
    EXPECT_EQ(carpet().GetSavedata(0).decoName, "carpet0");
    mode->OnStoreClosed(PopupRetval::undef);
    EXPECT_EQ(carpet().variation(), 0);
    EXPECT_FALSE(mode->temporaryDeco);

    // Leaving the slot, or the game being reset, takes the preview back as well.
    mode->BuyVariation(Button(0));
    DecoMode::Select(nullptr, UIStateStyle::standard);
    EXPECT_EQ(carpet().variation(), 0);
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    mode->BuyVariation(Button(0));
    mode->Reset();
    EXPECT_EQ(carpet().variation(), 0);
    EXPECT_FALSE(DecoMode::currentContainer);
}

TEST_F(DecoPurchaseTest, ABoughtPreviewIsKeptAndCountedOnce) {
    DecoMode::Select(&carpet(), UIStateStyle::instant);
    mode->BuyVariation(Button(0));
    const LogCapture log;
    EXPECT_TRUE(catalogue.OnPurchase("carpet_01", 1, false));
    EXPECT_THAT(log.information, ElementsAre("DecoMode.SetDecoAction: place_decoration"));
    mode->OnStoreClosed(PopupRetval::undef);
    EXPECT_EQ(carpet().variation(), 1);
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 1);
    EXPECT_EQ(carpet().GetSavedata(0).decoVariation, 1);
    EXPECT_THAT(Row(), ElementsAre("available 1", "selected 1"));
}

} // namespace
} // namespace vetora
