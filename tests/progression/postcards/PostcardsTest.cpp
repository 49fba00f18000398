/*
 * Drives the postcard collection from the finished photo to the collected reward, using the real
 * album, reward and event button templates. A test lets a picture arrive by writing its file and
 * reporting the photo, opens the album, and then compares the visible cards, the saved lists, the
 * flying coins and the button count. The collection is reached through its static instance, and
 * its saved lists are what the album and the button are checked against. Pictures live in a
 * temporary folder, so deleting or spoiling one shows how the lists react at the next opening.
 */
#include "progression/postcards/Postcards.h"

#include "app/Components.h"
#include "device/Files.h"
#include "device/VirtualClock.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Picture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "progression/events/EventButton.h"
#include "progression/events/EventButtons.h"
#include "progression/photo/PhotoStudio.h"
#include "progression/postcards/Postcard.h"
#include "progression/postcards/PostcardsUI.h"
#include "support/Finger.h"
#include "support/LoadedDice.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"
#include "ui/rewards/RewardIcon.h"
#include "ui/rewards/UIRewards.h"

#include <string>
#include <vector>

namespace vetora {
namespace {

using Photography::PhotoStudio;
using Photography::PhotoType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game's postcard album over a bar of event buttons, with the flying rewards and a data folder for pictures.
class PostcardsTest : public SceneTest {
protected:
    // Order counts here: the components are registered before any template is built, and the
    // collection and the rewards must exist before their static instances are used below. Loading
    // an empty record leaves the collection without postcards.
    PostcardsTest() : SceneTest(true) {
        RegisterAllComponents(registry);
        Asset<Template>("loca/services")->Instantiate();
        Build("object rewardTable\n  instance core/rewards");
        // These numbers fix the results in the chance test: a state of at least .8 is needed, the
        // first chance is 1, and it is multiplied by .9 for each postcard already earned.
        Build("object balancing\n  Balancing minAverageStateForPostcard=.8 postcardChanceForFirstAnimal=1 "
              "postcardChanceFactor=.9");
        Build("object ui\n  instance ui/rewards/rewards");
        Build(R"(
            object hud
              Canvas
              object Bar
                EventButtons
                object Postcard
                  EventButton newPostcard)");
        Build("object globals\n  instance postcards/collection");
        album =
            &Build("object screens\n  instance postcards/album Postcards").Find("Postcards")->Require<PostcardsUI>();
        UIRewards::instance->Init();
        collection().SetSaveData("", 2);
        Step();
    }

    // Coins may still be flying when a test ends, so they are collected while the scene they
    // belong to is still there.
    void TearDown() override {
        UIRewards::CollectAll();
        SceneTest::TearDown();
    }

    static Postcards& collection() { return *Postcards::instance; }

    /// The studio has saved a picture of this patient.
    void Arrive(int id) {
        // The file is written before the photo is reported, because the album drops a postcard
        // whose picture is missing when it opens.
        files.Write(PhotoStudio::GetPath(id, PhotoType::postcard), Picture(8, 6, {200, 40, 40, 255}).EncodePng());
        collection().OnPhotoDone(id, PhotoType::postcard, {});
    }

    void Open() {
        album->Show(true, UIStateID::postcards, UIStateID::ingame, true);
        Step(30);
    }

    /// The visible cards of the current page, as "id" or "id+coins".
    std::vector<std::string> Cards() const {
        std::vector<std::string> cards;
        // A page has six slots. Slots without an entry or with an inactive one are skipped, so the
        // result may be shorter than six and an index in it need not equal the slot.
        for (int slot = 0; slot < 6; ++slot) {
            const Object* entry = album->scrollablePage->GetEntry(slot);
            if (!entry || !entry->IsActive())
                continue;
            const Postcard& card = entry->Require<Postcard>();
            std::string text = std::to_string(card.id());
            if (card.objReward->IsActive())
                text += "+" + card.txtReward->GetText();
            cards.push_back(text);
        }
        return cards;
    }

    // The tap target inside a cell. The slot must have an entry, since nothing is checked here.
    Object& Card(int slot) const { return *album->scrollablePage->GetEntry(slot)->Find("Picture"); }

    /// The count on the new-postcard button, or 0 when it is not shown.
    int ButtonCount() const {
        for (const EventButtonInfo& entry : world.FindFirst<EventButtons>()->activeButtons)
            if (entry.type == EventButtonType::newPostcard)
                return entry.button->count;
        return 0;
    }

    static int CoinsFlying() {
        int coins = 0;
        // A reference in the list may be empty, so it is tested before its type is read. The sum
        // covers all coins still in flight, including those of earlier taps.
        for (const Ref<RewardIcon>& icon : UIRewards::instance->objects)
            if (icon && icon->type == FlyingObjectType::coin)
                coins += icon->rewardValue;
        return coins;
    }

    device::VirtualClock clock{DateTime(2026, 6, 1, 10, 0, 0)};
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    TempFolder temp;
    // Built from temp, which therefore has to be declared first.
    device::Files files{temp.Path()};
    PostcardsUI* album = nullptr;
};

TEST_F(PostcardsTest, OnlyAWellKeptPatientLeavesOneAndEachPostcardMakesTheNextRarer) {
    LoadedDice<> dice;
    struct Case {
        float value;
        int earned;
        float draw;
        bool leaves;
    };
    for (const Case& c : {
             // A draw passes when it is not above the chance. With one earned the chance is .9, so
             // .9 passes and .91 fails; with two it is .9 * .9 = .81, so .8 passes and .82 fails.
             // The first and last case draw 0, which shows that the low state alone refuses them.
             Case{.79F, 0, 0, false},
             Case{.8F, 0, 1, true},
             Case{1, 1, .9F, true},
             Case{1, 1, .91F, false},
             Case{1, 2, .8F, true},
             Case{1, 2, .82F, false},
             Case{.5F, 5, 0, false},
         }) {
        // The list is replaced for each case, so a draw left over from one case cannot reach the
        // next.
        dice.floats = {c.draw};
        EXPECT_EQ(Postcards::PassesChance(c.value, c.earned), c.leaves)
            << "value " << c.value << ", " << c.earned << " earned, draw " << c.draw;
    }
}

TEST_F(PostcardsTest, ANewPostcardComesFirstAndPaysOnceByFinger) {
    Open();
    EXPECT_THAT(Cards(), IsEmpty()) << "an empty album shows no cards";
    ASSERT_TRUE(album->objEmpty);
    EXPECT_TRUE(album->objEmpty->IsActiveSelf()) << "but says how it fills";

    Arrive(7);
    Arrive(12);
    // The total counts what was ever earned, while the list holds the ids with the newest in
    // front.
    EXPECT_EQ(collection().savedata.postcardsTotal, 2);
    EXPECT_THAT(collection().savedata.postcards, ElementsAre(12, 7));
    Step(60);
    EXPECT_EQ(ButtonCount(), 2);
    EXPECT_EQ(Postcards::GetReward(12), 25);
    EXPECT_EQ(Postcards::GetReward(99), 0);
    // Two postcards occupy the indices 0 and 1, so 2 is just past the end. Both an index past the
    // end and a negative one give -1.
    EXPECT_EQ(Postcards::GetPostcardID(2), -1);
    EXPECT_EQ(Postcards::GetPostcardID(-1), -1);

    Open();
    EXPECT_THAT(Cards(), ElementsAre("12+25", "7+25"));
    EXPECT_FALSE(album->objEmpty->IsActiveSelf());

    finger.Tap(Card(0));
    EXPECT_EQ(CoinsFlying(), 25);
    EXPECT_THAT(Cards(), ElementsAre("12", "7+25"));
    EXPECT_THAT(collection().savedata.uncollected, ElementsAre(7));
    Step(10);
    EXPECT_EQ(ButtonCount(), 1);

    finger.Tap(Card(0));
    // The 25 coins of the first tap are still in flight, so an unchanged sum means that the second
    // tap added nothing. The tap on the other card then brings it to 50.
    EXPECT_EQ(CoinsFlying(), 25) << "a collected postcard pays nothing";
    EXPECT_FALSE(Postcards::OnPhotoClicked(12, {}));

    finger.Tap(Card(1));
    EXPECT_EQ(CoinsFlying(), 50);
    Step(60);
    EXPECT_EQ(ButtonCount(), 0) << "the last collected reward hides the button";
    EXPECT_THAT(collection().savedata.postcards, ElementsAre(12, 7)) << "collected postcards stay";
}

TEST_F(PostcardsTest, MorePostcardsThanAPageHoldsGoOnTheNextPageNewestFirst) {
    for (int id = 1; id <= 8; ++id)
        Arrive(id);
    // Collected without a tap, so that the first page mixes a card without a reward label with
    // five that have one.
    ASSERT_TRUE(Postcards::OnPhotoClicked(8, {}));
    Open();
    EXPECT_THAT(Cards(), ElementsAre("8", "7+25", "6+25", "5+25", "4+25", "3+25"));
    // Eight postcards on pages of six leave 8 to 3 on the first page and 2 and 1 on the second,
    // where the four unused slots must be hidden. The long step gives the page time to finish
    // scrolling.
    finger.Tap(*album->GetObject().Find("Panel/Content/Dots/Next"));
    Step(120);
    EXPECT_EQ(album->scrollablePage->currentPage(), 1);
    EXPECT_THAT(Cards(), ElementsAre("2+25", "1+25"));
}

TEST_F(PostcardsTest, APostcardWhosePictureWasDeletedLeavesAtTheNextOpeningWithItsReward) {
    Arrive(3);
    Arrive(4);
    Arrive(5);
    // Two kinds of damage are compared: the postcard whose file is gone leaves both lists, while
    // the one whose file is unreadable keeps its place and its reward and only costs a logged
    // error.
    files.Delete(PhotoStudio::GetPath(4, PhotoType::postcard));
    // A picture that cannot be read leaves its cell hidden but stays listed.
    files.Write(PhotoStudio::GetPath(3, PhotoType::postcard), "not a picture");
    LogCapture log;
    Open();
    EXPECT_THAT(collection().savedata.postcards, ElementsAre(5, 3));
    EXPECT_THAT(collection().savedata.uncollected, ElementsAre(5, 3));
    EXPECT_THAT(Cards(), ElementsAre("5+25"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("could not create texture")));
    EXPECT_EQ(collection().savedata.postcardsTotal, 3) << "the chance does not rise again";

    // When the pictures of every waiting reward are gone, the button has nothing left to offer.
    album->Show(false, UIStateID::ingame, UIStateID::postcards, true);
    // Makes sure the button is showing beforehand, since a count of 0 at the end would otherwise
    // prove nothing.
    ASSERT_GT(ButtonCount(), 0);
    files.Delete(PhotoStudio::GetPath(5, PhotoType::postcard));
    files.Delete(PhotoStudio::GetPath(3, PhotoType::postcard));
    Open();
    EXPECT_TRUE(collection().savedata.uncollected.empty());
    EXPECT_EQ(ButtonCount(), 0);
}

TEST_F(PostcardsTest, TheListsSurviveARestartWithoutShowingTheButton) {
    Arrive(9);
    Arrive(10);
    ASSERT_TRUE(Postcards::OnPhotoClicked(10, {}));
    const std::string saved = collection().GetSaveData();
    Step(60);
    // The record was taken with a reward still waiting. The button is removed before loading, so a
    // count of 0 afterwards shows that the load itself did not bring it back.
    world.FindFirst<EventButtons>()->RemoveButton(EventButtonType::newPostcard);
    Step(60);

    collection().SetSaveData("", 2);
    EXPECT_EQ(Postcards::GetCurrentPostcardsCount(), 0);
    collection().SetSaveData(saved, 2);
    Step(60);
    EXPECT_EQ(collection().savedata.postcardsTotal, 2);
    EXPECT_THAT(collection().savedata.postcards, ElementsAre(10, 9));
    EXPECT_THAT(collection().savedata.uncollected, ElementsAre(9));
    EXPECT_EQ(ButtonCount(), 0);

    LogCapture log;
    // The text breaks off inside an element. The failure is caught and logged as a warning, and
    // the collection ends up empty instead of keeping the lists loaded just before.
    collection().SetSaveData("<PostcardsSaveData><postcardsTotal>x", 2);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Postcards.SetSaveData(): exception: ")));
    EXPECT_EQ(Postcards::GetCurrentPostcardsCount(), 0);
    EXPECT_EQ(collection().savedata.postcardsTotal, 0);
}

TEST_F(PostcardsTest, ACellWithoutItsComponentIsReportedAndLeftAlone) {
    Object& stray = Build("object stray\n  Rect");
    LogCapture log;
    // The object has a Rect but no postcard component, so there is nothing to fill. The error
    // carries the object's name, which tells whoever reads it which cell is wrong.
    album->GetData(stray, 0, true, {});
    EXPECT_THAT(log.errors, ElementsAre("Postcards.GetData(): stray missing postcard component!"));
}

} // namespace
} // namespace vetora
