/*
 * Drives the certificates and helpers tabs of the report by taps, raised purchases and direct
 * calls, then reads back texts, active parts, the queue of popup requests and the diamonds. The
 * certificate tests replace two statics of the store, the presentation table and the callback for
 * owned counts, and change ownership through a map that the callback reads. The helper tests use
 * the plain scene, with its 20 diamonds and its real popups. Each test opens the report before it
 * looks at a tab, and lets time run after opening or closing a window so that the next tap lands
 * on a settled screen.
 */
#include "engine/ui/Grid.h"
#include "engine/ui/Rect.h"
#include "store/StoreItemPresentationInfos.h"
#include "support/LogCapture.h"
#include "ui/report/ReportCertificates.h"
#include "ui/report/ReportHelpers.h"
#include "ui/report/ReportScene.h"

#include <map>

namespace vetora {
namespace {

using Store::IngameStore;
using testing::ElementsAre;
using testing::HasSubstr;

/// The certificates tab over a presentation table of six certificates, of which two share a name and one is sold
/// under a catalogue id of its own, and a pack of coins that is no certificate.
class CertificatesTab : public ReportScene {
protected:
    CertificatesTab() {
        // The table lives in the scene's world, while the static pointer to it outlives the test.
        // The destructor clears the pointer before the base class takes the scene down.
        auto& table = Build("object Presentations").Add<Store::StoreItemPresentationInfos>();
        Store::StoreItemPresentationInfos::instance = &table;
        const auto add = [&table](const std::string& id, const std::string& loca, const std::string& storeId = {}) {
            Store::ItemPresentationInfo info;
            info.id = id;
            info.locaId = loca;
            info.storeId = storeId;
            info.icon = Asset<Sprite>("animals/species/cat_icon");
            table.itemDict[id] = info;
        };
        add("certificate_a", "ANIMAL_WOLF");
        add("certificate_b", "ANIMAL_BEAR");
        add("certificate_c", "ANIMAL_KOALA");
        add("certificate_d", "ANIMAL_CAT");
        add("certificate_e", "ANIMAL_SHEEP", "sheep_pack");
        add("certificate_f", "ANIMAL_CAT");
        add("coins_small", "ANIMAL_PIG");
        // A framed certificate among the decorations, not a species.
        add("certificate_00", "ANIMAL_PIG");
        // Ownership is looked up in `owned` at the time of the call, so a test grants a
        // certificate by writing to the map. The id asked for is the catalogue id where there is
        // one: certificate_e counts as bought through sheep_pack.
        IngameStore::itemDataCallback = [this](const std::string& id, int& count, int& max) {
            count = owned.contains(id) ? owned.at(id) : 0;
            max = 1;
            return true;
        };
    }

    // The callback captures this fixture, so leaving it set would let a later test call into a
    // destroyed object.
    ~CertificatesTab() override {
        IngameStore::itemDataCallback = nullptr;
        Store::StoreItemPresentationInfos::instance = nullptr;
    }

    static ReportCertificates& Tab() { return *ReportCertificates::instance; }
    // Gives the rows in the order of the tab's own entry list, with the bought state in the same
    // string, so that one comparison covers both order and ticks.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Ref<ReportCertificateEntry>& entry : Tab().entries)
            rows.push_back(entry->GetObject().Name() + (entry->purchased ? " bought" : ""));
        return rows;
    }
    std::string Card(const std::string& id) const { return "Report/Panel/Pages/Animals/List/View/Content/" + id; }

    std::map<std::string, int> owned{{"certificate_b", 1}, {"sheep_pack", 1}};
};

TEST_F(CertificatesTab, ListsTheCertificatesByNameWithTheBoughtOnesTickedAndATapTurnsTheListToIt) {
    Open("certificates");
    // The order follows the animals' names, not the ids: bear, cat, cat, koala, sheep, wolf. The
    // two cats share a name and stand in the order of their ids, d before f. Neither item with the
    // pig's name gets a row.
    EXPECT_THAT(Rows(), ElementsAre("certificate_b bought", "certificate_d", "certificate_f", "certificate_c",
                                    "certificate_e bought", "certificate_a"));
    // Two of the six are owned at the start, certificate_b under its own id and certificate_e
    // under sheep_pack.
    EXPECT_EQ(TextOf("Panel/Pages/Animals/Bar/Label"), "2/6");
    EXPECT_EQ(TextOf("Panel/Pages/Animals/List/View/Content/certificate_d/Name"), "Cat");
    const auto shown = [this](const std::string& id, const char* part) {
        return world.Find(Card(id) + "/" + part)->IsActive();
    };
    EXPECT_TRUE(shown("certificate_b", "Bought"));
    EXPECT_TRUE(shown("certificate_b", "Check"));
    EXPECT_FALSE(shown("certificate_b", "Locked"));
    EXPECT_TRUE(shown("certificate_c", "Locked"));
    EXPECT_FALSE(shown("certificate_c", "Check"));
    EXPECT_EQ(world.Find(Card("certificate_c") + "/Locked")->Require<Image>().GetSprite().Name(),
              "animals/species/cat_icon");

    // The third opens the window on it and the ones after it; the list stays turned, and the first turns it back.
    finger.Tap(*world.Find(Card("certificate_f")));
    // Tapping index 2 of b d f c e a moves the two rows before it to the end, which gives f c e a
    // b d.
    ASSERT_NE(ShownCall(), nullptr);
    EXPECT_EQ(ShownCall()->type, PopupType::certificateInfo);
    EXPECT_THAT(ShownCall()->texts, ElementsAre("certificate_f", "certificate_c", "certificate_e", "certificate_a",
                                                "certificate_b", "certificate_d"));
    // ShownCall reads the front of the queue, so the first request has to be closed before the
    // next tap can be judged.
    Popups().OnButton("close");
    Run(.5F);
    finger.Tap(*world.Find(Card("certificate_b")));
    ASSERT_NE(ShownCall(), nullptr);
    // In the turned list f c e a b d the tapped b is at index 4; moving the four before it to the
    // end gives the first order again.
    EXPECT_THAT(ShownCall()->texts, ElementsAre("certificate_b", "certificate_d", "certificate_f", "certificate_c",
                                                "certificate_e", "certificate_a"));
    Popups().OnButton("close");
    Run(.5F);

    const LogCapture log;
    // The id is in the presentation table but has no row in the tab, so it is reported as unknown
    // and no window is requested.
    Tab().OnEntry("coins_small");
    EXPECT_THAT(log.errors, ElementsAre("ReportCertificates: OnEntry coins_small - id unknown"));
    EXPECT_EQ(ShownCall(), nullptr);
}

TEST_F(CertificatesTab, OnlyAPurchaseOfItsOwnCertificateRefreshesARowAtOnce) {
    Open("certificates");
    owned["certificate_c"] = 1;
    // The count is raised first, so the row would tick if this event refreshed it. This form of
    // the event carries just an id and a count, unlike the next one with its currency and price.
    IngameStore::OnPurchase.Raise(Store::PurchaseData("certificate_c", 1));
    // This event does name a purchase of certificate_a, but the map does not hold it yet. The row
    // stays unticked because its state comes from the owned count, not from the event.
    IngameStore::OnPurchase.Raise(
        Store::PurchaseData("certificate_a", "sku_a", Store::CurrencyType::diamonds, 10, 1, ""));
    EXPECT_THAT(Rows(), ElementsAre("certificate_b bought", "certificate_d", "certificate_f", "certificate_c",
                                    "certificate_e bought", "certificate_a"));
    EXPECT_EQ(TextOf("Panel/Pages/Animals/Bar/Label"), "2/6");

    owned["certificate_a"] = 1;
    IngameStore::OnPurchase.Raise(
        Store::PurchaseData("certificate_a", "sku_a", Store::CurrencyType::diamonds, 10, 1, ""));
    EXPECT_THAT(Rows(), ElementsAre("certificate_b bought", "certificate_d", "certificate_f", "certificate_c",
                                    "certificate_e bought", "certificate_a bought"));
    // Owned by now are a, b, c and e, yet the bar says 3: certificate_c is left out until the tab
    // is shown again.
    EXPECT_EQ(TextOf("Panel/Pages/Animals/Bar/Label"), "3/6");
    // The grant shows the next time the tab is shown.
    TapTab("Overview");
    TapTab("Animals");
    EXPECT_EQ(TextOf("Panel/Pages/Animals/Bar/Label"), "4/6");
}

// Calls the resize handler directly with chosen boxes. Six certificates in four columns make two
// lines, which the height at the end relies on.
TEST_F(CertificatesTab, TheCellsGrowOrShrinkSoThatFourColumnsFillTheWidth) {
    Open("certificates");
    Grid& grid = *Tab().contentGrid;
    const Vec2 before = grid.Cell();
    // A width of zero must leave the cells alone, since the formula below would give (0 - 36 - 46)
    // / 4 = -20.5.
    Tab().CallOnResize(Box2{{0, 0}, {0, 300}});
    EXPECT_EQ(grid.Cell(), before);

    // Less three gaps of 12 and the padding of 14 and 32, four columns share 600.
    Tab().CallOnResize(Box2{{0, 0}, {600, 300}});
    // With these numbers a cell is (600 - 82) / 4 = 129.5 wide.
    const float width = (600.F - 3 * 12 - 14 - 32) / 4;
    EXPECT_FLOAT_EQ(grid.Cell().x, width);
    // The height is scaled by the same factor as the width, so a cell keeps its proportions.
    EXPECT_FLOAT_EQ(grid.Cell().y, before.y * width / before.x);
    // Two lines of cells, a gap between them and the padding of 12 and 14 above and below.
    EXPECT_FLOAT_EQ(grid.GetObject().Require<Rect>().Size().y, 2 * grid.Cell().y + 12 + 12 + 14);
}

using HelpersTab = ReportScene;

TEST_F(HelpersTab, APooledHelperIsHiredAfterAQuestionAndItsRowSaysHowMuchWorkIsLeft) {
    // Purchases are detected by their sound, so sounds have to be on; the scene's destructor
    // switches them off again.
    Options::playSounds = true;
    const int price = Balancing::DiamondsHelperFood();
    Open("helper");
    const std::string food = "Report/Panel/Pages/Helpers/Rows/Food/";
    EXPECT_TRUE(world.Find(food + "Hire")->IsActive());
    EXPECT_EQ(world.Find(food + "Hire/Amount")->Require<Text>().GetText(), std::to_string(price));

    Tap(food + "Hire");
    ASSERT_NE(ShownCall(), nullptr);
    EXPECT_EQ(ShownCall()->type, PopupType::simpleRequest);
    EXPECT_THAT(ShownCall()->texts.at(0), HasSubstr(std::to_string(price) + " diamonds"));
    Run(.5F);
    // The result is dropped on purpose: the call moves the mark past the sounds heard so far, so
    // that the next one reports new sounds alone.
    HeardPurchase();
    Tap("SimpleRequest/No");
    EXPECT_FALSE(HeardPurchase());
    // Refusing leaves everything as it was: no sound, no helper and all 20 diamonds.
    EXPECT_FALSE(Helpers::instance->IsHelperActive(HelperType::food));
    EXPECT_EQ(IngameStore::diamonds, 20);
    Run(.5F);

    Tap(food + "Hire");
    Run(.5F);
    Tap("SimpleRequest/Yes");
    EXPECT_TRUE(HeardPurchase());
    EXPECT_EQ(IngameStore::diamonds, 20 - price);
    EXPECT_TRUE(world.Find(food + "Working")->IsActive());
    EXPECT_FALSE(world.Find(food + "Hire")->IsActive());
    EXPECT_EQ(world.Find(food + "Working/Text")->Require<Text>().GetText(),
              std::to_string(Balancing::NumHelperFoodActions()) + " left");
    // Each refill that it makes counts down.
    Helpers::instance->GetHelperAction(HelperType::food, -1);
    // No frame runs between the helper's action and this line, so the row has to update during the
    // action itself.
    EXPECT_EQ(world.Find(food + "Working/Text")->Require<Text>().GetText(),
              std::to_string(Balancing::NumHelperFoodActions() - 1) + " left");
}

TEST_F(HelpersTab, AHelperWithNoWorkLeftIsOfferedForItsPriceOrLeadsToTheDiamondsWhenTooDear) {
    const int price = Balancing::DiamondsHelperWater();
    const std::string water = "Report/Panel/Pages/Helpers/Rows/Water/";
    // The two amounts sit on either side of the limit: one diamond short shows TooDear, the exact
    // price already shows Hire.
    for (const int diamonds : {price - 1, price}) {
        IngameStore::diamonds = diamonds;
        Open("helper");
        EXPECT_EQ(world.Find(water + "TooDear")->IsActive(), diamonds < price) << diamonds;
        EXPECT_EQ(world.Find(water + "Hire")->IsActive(), diamonds >= price) << diamonds;
        EXPECT_FALSE(world.Find(water + "Working")->IsActive()) << diamonds;
        Close();
    }
    IngameStore::diamonds = price - 1;
    Open("helper");
    Tap(water + "TooDear");
    EXPECT_EQ(UIManager::nextState, UIStateID::store);
    EXPECT_EQ(ShownCall(), nullptr);
}

TEST_F(HelpersTab, ThePersonalCarerIsChosenForAPatientInItsWindowAndShownOnceHired) {
    Options::playSounds = true;
    const std::string carer = "Report/Panel/Pages/Helpers/Carer/";
    // Collects the active parts of the three, so that comparing with a single name also proves
    // that the other two are off.
    const auto carerParts = [&] {
        std::vector<std::string> parts;
        for (const char* part : {"None", "Choose", "Active"})
            if (world.Find(carer + part)->IsActive())
                parts.emplace_back(part);
        return parts;
    };
    Open("helper");
    EXPECT_THAT(carerParts(), ElementsAre("None"));
    Close();

    AnimalData& cat = Cat("Mimi");
    // This patient sits in the reception, not in a box, and serves to show that the window leaves
    // it out.
    room("Reception").SetAnimal(&Patient(AnimalClass::small_cat), false);
    Open("helper");
    EXPECT_THAT(carerParts(), ElementsAre("Choose"));
    Tap(carer + "Choose");
    Run(.5F);
    ASSERT_NE(ShownCall(), nullptr);
    EXPECT_EQ(ShownCall()->type, PopupType::helperBoxSelection);
    // Only the patient in a box is offered, and nothing can be hired before it is chosen.
    const std::string list = "HelperBoxWindow/List/View/Content/";
    ASSERT_NE(world.Find(list + std::to_string(cat.id())), nullptr);
    EXPECT_EQ(world.Find(list + "Row")->IsActive(), false);
    // The two children are the inactive Row and the row of the cat, which is named after the
    // patient's id.
    EXPECT_EQ(world.Find("HelperBoxWindow/List/View/Content")->ChildCount(), 2);
    EXPECT_EQ(world.Find(list + std::to_string(cat.id()) + "/Info")->Require<Text>().GetText(), "Cat: Fleas");
    EXPECT_TRUE(world.Find("HelperBoxWindow/Hire/Disabled")->IsActive());
    EXPECT_TRUE(world.Find("HelperBoxWindow/Hire/Pick")->IsActive());
    EXPECT_FALSE(world.Find("HelperBoxWindow/NoPatients")->IsActive());

    Tap(list + std::to_string(cat.id()));
    EXPECT_TRUE(world.Find("HelperBoxWindow/Hire/Chosen")->IsActive());
    EXPECT_EQ(world.Find("HelperBoxWindow/Hire/Chosen/Name")->Require<Text>().GetText(), "Mimi");
    EXPECT_TRUE(world.Find("HelperBoxWindow/Hire/Buy")->IsActive());
    EXPECT_FALSE(world.Find("HelperBoxWindow/Hire/Disabled")->IsActive());
    // Skips the sounds up to here, so that the check after the tap hears the purchase alone.
    HeardPurchase();
    Tap("HelperBoxWindow/Hire/Buy");
    EXPECT_TRUE(HeardPurchase());
    EXPECT_EQ(Helpers::instance->helperAnimalID(), cat.id());
    EXPECT_EQ(IngameStore::diamonds, 20 - Balancing::DiamondsHelperAnimal());
    EXPECT_EQ(ShownCall(), nullptr);
    Run(.5F);
    EXPECT_THAT(carerParts(), ElementsAre("Active"));
    EXPECT_EQ(world.Find(carer + "Active/Patient/Name")->Require<Text>().GetText(), "Mimi");
}

TEST_F(HelpersTab, TheCarersWindowWithoutPatientsOrDiamondsOffersNothingToHire) {
    Open("helper");
    Report::Close();
    // Without a boxed patient the tab shows None instead of Choose, so there is no button to tap
    // and the handler is called directly.
    ReportHelpers::instance->OnAnimalSelection();
    Run(.5F);
    EXPECT_TRUE(world.Find("HelperBoxWindow/NoPatients")->IsActive());
    EXPECT_TRUE(world.Find("HelperBoxWindow/Hire/Disabled")->IsActive());
    Popups().OnButton("close");
    Run(.5F);

    AnimalData& cat = Cat("Mimi");
    // One diamond short of the price: the patient can still be chosen, but the window then offers
    // TooDear in place of Buy.
    IngameStore::diamonds = Balancing::DiamondsHelperAnimal() - 1;
    ReportHelpers::instance->OnAnimalSelection();
    Run(.5F);
    Tap("HelperBoxWindow/List/View/Content/" + std::to_string(cat.id()));
    EXPECT_TRUE(world.Find("HelperBoxWindow/Hire/TooDear")->IsActive());
    Tap("HelperBoxWindow/Hire/TooDear");
    EXPECT_EQ(UIManager::nextState, UIStateID::store);
    EXPECT_EQ(ShownCall(), nullptr);
    // -1 stands for no patient, so the detour to the store has hired nobody.
    EXPECT_EQ(Helpers::instance->helperAnimalID(), -1);
}

} // namespace
} // namespace vetora
