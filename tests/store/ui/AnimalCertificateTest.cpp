/*
 * Drives the certificate windows from end to end: a window is opened with store ids, its buttons
 * are tapped with a simulated finger, and the tests read the texts, the visible parts and the
 * animal on the studio's stage. The store sells, the animal factory answers what is owned and
 * receives the purchases, and the popups react to both. Balances, callbacks and the current screen
 * state are static, so the fixture resets those it sets. A second, smaller fixture loads the
 * game's real content and checks that store, species and presentation agree with one another.
 */
#include "app/Components.h"
#include "core/patients/AnimalFactory.h"
#include "device/Connectivity.h"
#include "device/Locale.h"
#include "device/Preferences.h"
#include "device/VirtualClock.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Machine.h"
#include "engine/base/XmlRecord.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "platform/loca/LocaManager.h"
#include "platform/services/OnlineTester.h"
#include "store/IngameStore.h"
#include "store/StoreStudio.h"
#include "store/StoreTest.h"
#include "store/studio/StorePreview.h"
#include "store/ui/IngameStoreAnimalCertificate.h"
#include "store/ui/IngameStoreButton.h"
#include "support/AnalyticsCapture.h"
#include "support/Finger.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/popups/PopupAnimalCertificate.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupNewCertificate.h"
#include "ui/screens/UIManager.h"

namespace vetora::StoreUI {
namespace {

using Store::IngameStore;
using Store::StoreStudio;

/// The game's certificate windows, texts and studio over a small catalogue: labradors are free, bears come in three
/// coats for diamonds or coins, sloths are sold for coins alone, and koalas show without a preview machine.
class AnimalCertificateTest : public SceneTest {
protected:
    AnimalCertificateTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        Asset<Template>("loca/services")->Instantiate();
        // The block under each is repeated for every coat, which gives the prefabs cub_polar,
        // cub_panda and cub_black. The machine has both flags because the windows use preview for
        // an animal on offer and purchased for one just bought.
        AddContent(R"(
            machine pose
              bool preview
              bool purchased
              state idle
            object pup
              AnimalData family=large_dog
              Animator pose
            each coat polar panda black
              object cub_$coat
                AnimalData family=large_bear
                Animator pose
            object sloth
              AnimalData family=small_bear
              Animator pose
        )");
        // The species shorthand fills in the common fields: bear BEAR large_bear becomes storeID
        // certificate_bear and locaID ANIMAL_BEAR, with free left at false. The variations listed
        // below it keep their order, and the tests pick coats by that index: 0 polar, 1 panda, 2
        // black. Koala and unicorn borrow the sloth's prefab, so their names on the stage would
        // say sloth.
        Build(R"(
            define species id loca family free=false
              - storeID=certificate_$id locaID=ANIMAL_$loca free=$free certificate=$id family=$family
                diseaseMaterials
                  - none
                diseases P_weight
                variations
                  children
            object clinic
              Balancing statusByCareCount=1 statusByComfortLevel=1 statusByFoodQuality=1 statusByCondition=1
              Diseases
                therapyList
                  - id=giveTreat type=care rooms=undef
                  - id=discharge type=discharge rooms=undef
                diseaseList
                  - id=P_weight male=true female=true
                    therapies giveTreat
              AnimalFactory id=animalFactory
                animalTypeInfos
                  species labrador LABRADOR large_dog free=true
                    - id=labrador prefabMale=pup prefabFemale=pup icon=ui/icons/paw
                  species bear BEAR large_bear
                    each coat polar panda black
                      - id=bear_$coat prefabMale=cub_$coat prefabFemale=cub_$coat icon=ui/icons/heart
                  species sloth SLOTH small_bear
                    - id=sloth prefabMale=sloth prefabFemale=sloth icon=ui/icons/star
                  species koala KOALA small_bear
                    - id=koala prefabMale=sloth prefabFemale=sloth icon=ui/icons/star
                  species unicorn UNICORN small_horse
                    - id=unicorn prefabMale=sloth prefabFemale=sloth icon=ui/icons/star
        )");
        // The prices cover the ways to pay: two currencies, coins alone, diamonds alone, and a sku
        // without either, which is sold for money. The bear names set02 so that a test can tell
        // the chosen set from the default, and the koala names a machine that does not exist.
        Build(R"(
            object store
              IngameStore
                items
                  - id=certificate_labrador priceDiamonds=10 priceCoins=1500
                  - id=certificate_bear priceDiamonds=20 priceCoins=4000
                  - id=certificate_sloth priceCoins=900
                  - id=certificate_koala priceDiamonds=5
                  - id=certificate_unicorn
                    sku skuGoogle=unicorn
              StoreItemPresentationInfos
                items
                  - id=certificate_labrador locaId=ANIMAL_LABRADOR previewControllerName=pose
                  - id=certificate_bear locaId=ANIMAL_BEAR previewControllerName=pose studioSet=set02
                  - id=certificate_sloth locaId=ANIMAL_SLOTH previewControllerName=pose
                  - id=certificate_koala locaId=ANIMAL_KOALA previewControllerName=nothing
                  - id=certificate_unicorn locaId=ANIMAL_UNICORN previewControllerName=pose
        )");
        // The factory comes from the clinic built above, so it has to exist before this line.
        // Empty save data stands for a player without saved certificates, who owns just the
        // species marked as free.
        factory = AnimalFactory::instance.Get();
        factory->Init();
        factory->SetSaveData("", 2);
        // The store asks the factory how much of an item is owned, and the handler below gives the
        // factory what was bought. Without both, a purchase would neither reach the clinic nor
        // show as owned in the window.
        IngameStore::itemDataCallback = [this](const std::string& id, int& current, int& max) {
            return factory->GetItemData(id, current, max);
        };
        IngameStore::OnPurchase.Join(&listener, [this](const Store::PurchaseData& data) {
            factory->OnPurchase(data.id(), data.amount(), false);
        });
        Build("object studio\n  instance store/studio");
        Build("object online\n  OnlineTester");
        Build(R"(
            import ui/popups/certificates
            object Interface
              UIManager popupGroup=Popups/Popups
                states
                  - start id=start isGamestate=true
                  - ingame id=ingame isGamestate=true
                  - store id=store
              instance ui/popups/popups Popups
                patch Popups/Windows
                  certificateWindows
        )");
        // The popups are initialised after the certificate windows have been patched into them and
        // before the first step.
        PopupManager::instance->Init();
        Step();
    }

    // The callback captures this fixture, and the balances would carry over into the next test, so
    // both are reset here.
    ~AnimalCertificateTest() override {
        OnlineTester::Reset();
        IngameStore::itemDataCallback = nullptr;
        IngameStore::coins = IngameStore::diamonds = 0;
    }

    // The ids become the pages of one window, in the given order. The run afterwards gives the
    // window time to open before anything is read or tapped.
    void Open(std::vector<std::string> ids) {
        PopupManager::instance->Show(PopupType::certificateInfo, std::move(ids), {}, PopupSwitchMode::std_, {});
        Run(1);
    }

    Object& Part(std::string_view path) const { return *world.Find(path); }
    bool Shown(std::string_view path) const { return Part(path).IsActive(); }
    // The text is read whether or not the part is shown, so a test that cares about visibility has
    // to ask for it separately.
    std::string TextOf(std::string_view path) const { return Part(path).Require<Text>().GetText(); }
    static IngameStoreAnimalCertificate& page() {
        return *PopupManager::instance->GetObject()
                    .Find("Windows/CertificateWindow/Page")
                    ->Get<IngameStoreAnimalCertificate>();
    }
    /// The animal on the studio's stage, if any.
    static const Object* OnStage() {
        // Yields null both without a studio and without a running session, so a test can use it as
        // a plain yes or no.
        const StoreStudio* studio = StoreStudio::instance.Get();
        return studio && studio->activeSet ? studio->activeSet->obj.Get() : nullptr;
    }
    // Coat buttons that a species does not need are hidden rather than removed, so the hidden ones
    // are left out of the names.
    std::vector<std::string> Coats() const {
        std::vector<std::string> names;
        for (const Object* coat : Part("CertificateWindow/Page/Coats").Children())
            if (coat->IsActiveSelf())
                names.push_back(coat->Name());
        return names;
    }

    device::VirtualClock clock{DateTime(2026, 5, 4, 10)};
    device::Locale locale{"en_US"};
    device::Preferences preferences;
    AnalyticsCapture analytics;
    device::Connectivity connectivity;
    Store::FakeBilling billing;
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    const Trackable listener;
    AnimalFactory* factory = nullptr;
};

TEST_F(AnimalCertificateTest, ASpeciesForSaleOffersDiamondsThenCoinsAndOneButtonPerCoat) {
    // The balances are 0 here, so the coin price is read from the button's too expensive look.
    Open({"certificate_bear"});
    EXPECT_EQ(TextOf("CertificateWindow/Page/Ribbon/Title"), "Bear certificate");
    EXPECT_EQ(TextOf("CertificateWindow/Page/Description"), "Big and cuddly: polar bear, panda or black bear.");
    EXPECT_FALSE(Shown("CertificateWindow/Previous")) << "one certificate has nothing to page to";
    EXPECT_TRUE(Shown("CertificateWindow/Page/Buy/Diamonds"));
    EXPECT_EQ(TextOf("CertificateWindow/Page/Buy/Diamonds/Normal/Price"), "20");
    EXPECT_FALSE(Shown("CertificateWindow/Page/Buy/Coins"));
    EXPECT_TRUE(Shown("CertificateWindow/Page/Buy2/Coins"));
    EXPECT_EQ(TextOf("CertificateWindow/Page/Buy2/Coins/TooExpensive/Price"), "4000");
    EXPECT_TRUE(Shown("CertificateWindow/Page/Or"));
    EXPECT_FALSE(Shown("CertificateWindow/Page/Stage/Owned"));

    EXPECT_THAT(Coats(), testing::ElementsAre("var_0", "var_1", "var_2"));
    ASSERT_TRUE(OnStage());
    // The first coat is on stage until another is chosen. Tapping var_2 picks the variation at
    // index 2, whose prefab is cub_black.
    EXPECT_EQ(OnStage()->Name(), "cub_polar");
    EXPECT_TRUE(OnStage()->Require<Animator>().GetBool("preview"));
    EXPECT_FALSE(OnStage()->Require<Animator>().GetBool("purchased"));
    EXPECT_EQ(StoreStudio::instance->activeSet->id, "set02");
    finger.Tap(Part("CertificateWindow/Page/Coats/var_2"));
    Step();
    ASSERT_TRUE(OnStage());
    EXPECT_EQ(OnStage()->Name(), "cub_black");
}

TEST_F(AnimalCertificateTest, AnOwnedSpeciesShowsItsPurchasedLookAndACoinOnlyOneASinglePrice) {
    // Three ids make paging possible. The window starts at the first of them, the free labrador,
    // which takes the place of the price with an owned mark and needs no second button.
    Open({"certificate_labrador", "certificate_sloth", "certificate_bear"});
    EXPECT_TRUE(Shown("CertificateWindow/Previous"));
    EXPECT_TRUE(Shown("CertificateWindow/Page/Buy/Owned"));
    EXPECT_FALSE(Shown("CertificateWindow/Page/Buy/Diamonds"));
    EXPECT_FALSE(Shown("CertificateWindow/Page/Buy2"));
    EXPECT_TRUE(Shown("CertificateWindow/Page/Stage/Owned"));
    EXPECT_FALSE(Shown("CertificateWindow/Page/Or"));

    finger.Tap(Part("CertificateWindow/Next"));
    Step();
    EXPECT_EQ(TextOf("CertificateWindow/Page/Ribbon/Title"), "Sloth certificate");
    // With coins as its one currency, the sloth's price moves up to the first button, where the
    // bear has its diamonds.
    EXPECT_TRUE(Shown("CertificateWindow/Page/Buy/Coins"));
    EXPECT_FALSE(Shown("CertificateWindow/Page/Buy2")) << "the same price twice would be one too many";
    EXPECT_THAT(Coats(), testing::ElementsAre("var_0"));

    // The pages go round: from the sloth at index 1, one tap leads to the labrador at 0 and the
    // next to the bear at 2.
    finger.Tap(Part("CertificateWindow/Previous"));
    Step();
    finger.Tap(Part("CertificateWindow/Previous"));
    Step();
    EXPECT_EQ(TextOf("CertificateWindow/Page/Ribbon/Title"), "Bear certificate") << "before the first, the last";
    EXPECT_THAT(Coats(), testing::ElementsAre("var_0", "var_1", "var_2"));
    EXPECT_EQ(OnStage()->Name(), "cub_polar");
}

TEST_F(AnimalCertificateTest, BuyingForDiamondsAnnouncesTheSpeciesWhichThenComesToTheClinic) {
    IngameStore::diamonds = 25;
    // The saved counts are set to 0 for every species and then to 1 for the labrador. That makes
    // the bear one the clinic has not seen, which decides the draw after the purchase.
    AnimalFactorySaveData record = factory->Record();
    record.animalCertificateCount.assign(AnimalFactory::certificateCount, 0);
    record.animalCertificateCount[IndexOf(AnimalCertificate::labrador)] = 1;
    factory->SetSaveData(ToXml(record), 2);
    // Before the purchase the draw must give the labrador although the bear's count is lower,
    // because a species that is not owned does not take part.
    ASSERT_EQ(factory->GetRandomAnimal(), AnimalCertificate::labrador) << "bears are not for sale to the spawner";
    Open({"certificate_bear"});
    finger.Tap(Part("CertificateWindow/Page/Buy/Diamonds/Normal"));
    Run(1);
    // The bear costs 20 of the 25 diamonds. The purchase also closes the offer and opens the
    // announcement in its place.
    EXPECT_EQ(IngameStore::diamonds, 5);
    EXPECT_TRUE(factory->IsAvailable(AnimalCertificate::bear));
    EXPECT_FALSE(Shown("CertificateWindow"));
    ASSERT_TRUE(Shown("NewCertificateWindow"));
    EXPECT_EQ(TextOf("NewCertificateWindow/Header"), "Hooray! New patients for your clinic: Bear!");
    ASSERT_TRUE(OnStage());
    // The animal in the announcement plays its purchased look, unlike the one in the offer, where
    // this flag is false.
    EXPECT_TRUE(OnStage()->Require<Animator>().GetBool("purchased"));
    EXPECT_GT(Part("NewCertificateWindow/Confetti").Require<Party>().counter, 0);

    EXPECT_EQ(factory->GetRandomAnimal(), AnimalCertificate::bear) << "a species never seen comes first";

    finger.Tap(Part("NewCertificateWindow/Yes"));
    Run(1);
    EXPECT_FALSE(PopupManager::instance->IsPopupOpen());
    EXPECT_FALSE(OnStage()) << "the preview ends with the window";
}

TEST_F(AnimalCertificateTest, ASpeciesSoldForMoneyIsAnnouncedOnlyOnceTheDevicesStoreHasSoldIt) {
    // The price of an item sold for money comes from the billing side, so it has to be answered
    // before the window can show $1.99.
    billing.AnswerProducts();
    Step();
    Open({"certificate_unicorn"});
    ASSERT_TRUE(Shown("CertificateWindow/Page/Buy/Money/Normal"));
    EXPECT_EQ(TextOf("CertificateWindow/Page/Buy/Money/Normal/Price"), "$1.99");
    EXPECT_FALSE(Shown("CertificateWindow/Page/Buy2"));

    finger.Tap(Part("CertificateWindow/Page/Buy/Money/Normal"));
    Run(1);
    EXPECT_THAT(billing.purchases, testing::ElementsAre("certificate_unicorn"));
    // The tap merely starts the purchase. The page remembers the id until the sale is completed,
    // and in between the window stays open and nothing is announced.
    EXPECT_EQ(page().pendingID, "certificate_unicorn");
    EXPECT_TRUE(Shown("CertificateWindow")) << "nothing is sold yet";

    // Completion arrives later and from outside the window. It must grant the species, open the
    // announcement and clear the remembered id, so that a later sale is not taken for this one.
    billing.Complete("certificate_unicorn");
    Run(1);
    EXPECT_TRUE(factory->IsAvailable(AnimalCertificate::unicorn));
    EXPECT_TRUE(Shown("NewCertificateWindow"));
    EXPECT_TRUE(page().pendingID.empty());
}

TEST_F(AnimalCertificateTest, TooLittleMoneyLeadsToTheStoreAndClosesTheWindow) {
    // 3 diamonds against a price of 20 give the button its too expensive look. Tapping it must
    // change the screen to the store without taking the diamonds or granting the bear.
    IngameStore::diamonds = 3;
    Open({"certificate_bear"});
    ASSERT_TRUE(Shown("CertificateWindow/Page/Buy/Diamonds/TooExpensive"));
    finger.Tap(Part("CertificateWindow/Page/Buy/Diamonds/TooExpensive"));
    Run(1);
    EXPECT_FALSE(PopupManager::instance->IsPopupOpen());
    EXPECT_EQ(UIManager::currentState, UIStateID::store);
    EXPECT_FALSE(factory->IsAvailable(AnimalCertificate::bear));
    EXPECT_EQ(IngameStore::diamonds, 3);
}

TEST_F(AnimalCertificateTest, ASpecialGuestOfASpeciesNotOwnedShowsItAndLeadsToItsCertificate) {
    // The 1 is the index of the variation, so the guest on the stage is the panda and not the
    // polar bear that the certificate shows first.
    factory->ShowUnpurchasedAnimal(AnimalCertificate::bear, 1);
    Run(1);
    ASSERT_TRUE(Shown("SpecialGuestWindow"));
    EXPECT_EQ(TextOf("SpecialGuestWindow/Ribbon/Title"), "A special guest!");
    EXPECT_EQ(TextOf("SpecialGuestWindow/Description"), "A special guest: look after the Bear in your clinic!");
    EXPECT_TRUE(Shown("SpecialGuestWindow/Stage/Preview"));
    ASSERT_TRUE(OnStage());
    EXPECT_EQ(OnStage()->Name(), "cub_panda");

    // The button swaps one window for the other: the guest's window has to be gone when the
    // certificate of the same species is up.
    finger.Tap(Part("SpecialGuestWindow/Show"));
    Run(1);
    EXPECT_FALSE(Shown("SpecialGuestWindow"));
    ASSERT_TRUE(Shown("CertificateWindow"));
    EXPECT_EQ(TextOf("CertificateWindow/Page/Ribbon/Title"), "Bear certificate");

    finger.Tap(Part("CertificateWindow/Close"));
    Run(1);
    EXPECT_FALSE(PopupManager::instance->IsPopupOpen());
    EXPECT_FALSE(OnStage()) << "the preview ends with the windows";
}

TEST_F(AnimalCertificateTest, AClosedWindowLeavesATooExpensivePressInTheStoreAlone) {
    Open({"certificate_bear"});
    // The too expensive event is shared by all price buttons, including those of the store screen.
    // A certificate window that has been closed must no longer answer it, hence the long run
    // before the event is raised.
    PopupManager::instance->OnButton("close");
    Run(60);
    ASSERT_FALSE(PopupManager::instance->IsPopupOpen());
    IngameStoreButton::OnTooExpensiveButton.Raise();
    Run(1);
    EXPECT_FALSE(PopupManager::instance->IsPopupOpen());
}

TEST_F(AnimalCertificateTest, AMissingPreviewMachineIsAnErrorAndAnUnknownIdShowsNothingToBuy) {
    {
        // The inner block ends this capture before the next one begins. A machine that cannot be
        // found is logged as an error, but the animal is still put on the stage.
        LogCapture log;
        Open({"certificate_koala"});
        EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("couldn't load preview controller nothing")));
        EXPECT_TRUE(OnStage()) << "it still shows, in its own motion";
    }
    LogCapture log;
    // The page is given the id directly, without opening a window. With an unknown id it has to
    // hide its buttons, preview, description and owned mark, or those of the koala would stay
    // visible.
    page().SetCertificate("certificate_dodo");
    EXPECT_FALSE(Shown("CertificateWindow/Page/Buy"));
    EXPECT_FALSE(Shown("CertificateWindow/Page/Buy2"));
    EXPECT_FALSE(Shown("CertificateWindow/Page/Stage/Preview"));
    EXPECT_FALSE(Shown("CertificateWindow/Page/Description"));
    EXPECT_FALSE(Shown("CertificateWindow/Page/Stage/Owned"));
}

/// The game's own catalogue, presentations and species.
class CertificateContentTest : public SceneTest {
protected:
    CertificateContentTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        Asset<Template>("loca/services")->Instantiate();
    }

    device::Locale locale{"en_US"};
    device::Preferences preferences;
};

// Store, presentation and species are kept in separate content and meet through the store id
// alone, so a species added to one has to be added to the others as well.
TEST_F(CertificateContentTest, EverySpeciesIsSoldForDiamondsAndCoinsAndPresentedWithItsNameAndAnimal) {
    Asset<Template>("store/ingame_store")->Instantiate();
    Asset<Template>("store/presentation")->Instantiate();
    const auto& infos = Asset<Template>("patients/patients")->Instantiate().Find("Factory")->Require<AnimalFactory>();
    // The exact number also guards the loop below, which would pass without checking anything if
    // the list were empty. It has to change when a species is added.
    ASSERT_EQ(infos.animalTypeInfos.size(), 19U);
    for (const AnimalTypeInfo& species : infos.animalTypeInfos) {
        SCOPED_TRACE(species.storeID);
        const Store::IapItem* item = IngameStore::GetItem(species.storeID);
        ASSERT_TRUE(item);
        // The order matters as well: diamonds have to come first and coins second, for free
        // species too.
        EXPECT_EQ(item->firstCurrencyType(), Store::CurrencyType::diamonds);
        EXPECT_EQ(item->secondCurrencyType(), Store::CurrencyType::coins);
        const Store::ItemPresentationInfo presentation = Store::PresentationOf(species.storeID);
        // The ids are compared because the lookup returns a presentation by value, which by itself
        // does not say whether it belongs to this species.
        EXPECT_EQ(presentation.id, species.storeID);
        EXPECT_EQ(presentation.locaId, species.locaID);
        EXPECT_TRUE(LocaManager::Exists(species.locaID + "_DESC"));
        EXPECT_TRUE(Asset<Machine>::Find(presentation.previewControllerName));
        // The value is an index from 0 into the species' variations: with three coats, 0 to 2 pass
        // and 3 fails.
        EXPECT_LT(presentation.variationInPurchasePopup, static_cast<int>(species.variations.size()));
    }
}

} // namespace
} // namespace vetora::StoreUI
