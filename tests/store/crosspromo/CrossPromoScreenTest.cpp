/*
 * Drives the opened banner list by finger and back key and checks which link, if any, gets opened.
 * The first three tests begin with `Open`, which fills the cache from the loopback server and
 * shows the list; a tap then leads straight to a link or to the parental gate, which `Hold` works
 * with frames and device clock moving together. The other three do without `Open` and look at a
 * single banner widget, at configurations that are turned down and at calls made before the start.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/crosspromo/CrossPromoFixture.h"
#include "store/crosspromo/CrossPromoSingleBanner.h"
#include "support/LogCapture.h"

namespace vetora::CrossPromotion {
namespace {

using testing::ElementsAre;

/// The list with our three banners in its cache, as a player finds it on the start menu.
class CrossPromoScreenTest : public CrossPromoFixture {
protected:
    // The mode has to be chosen here, because `Start` writes it into the wrapper's configuration
    // before `Init`.
    void Open(bool parental) {
        FetchOurGames(parental);
        CrossPromo::Show(true);
        Run(1);
    }
    // The children carry the cached picture's name, so a game served as `.png` is found as `.jpg`.
    // The game has to be on the list, as the result of `Find` is dereferenced.
    Object& Banner(const std::string& game) const { return *List().bannerGroup->Find(game + ".jpg"); }
    bool GateIsOpen() const { return List().IsPopupShown(); }
    std::string Countdown() const { return At("GatePanel/Count/Number").Require<Text>().GetText(); }

    /// Holds the gate's button for that long, with the device's clock running as the frames do.
    void Hold(float seconds, bool lift = true) {
        finger.Press(At("GatePanel/Hold"));
        // The clock moves before each frame, so that frame already sees the new time. With `lift`
        // false the finger stays down afterwards and a following call carries on the same hold.
        for (float held = 0; held < seconds; held += frameTime) {
            clock.Advance(TimeSpan::FromSeconds(frameTime));
            Step();
        }
        if (lift)
            finger.Lift();
        Step();
    }
};

TEST_F(CrossPromoScreenTest, TheGateOpensALinkOnlyForAFiveSecondHold) {
    Open(true);
    int clicks = 0;
    const Trackable listener;
    CrossPromo::onButtonClick.Join(&listener, [&] { ++clicks; });

    finger.Tap(Banner("paw_salon"));
    Run(.5F);
    EXPECT_TRUE(GateIsOpen());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Countdown(), "5");
    EXPECT_EQ(links.LastOpened(), "");

    // After 1.5 of 5 seconds 3.5 are left, which show as 4. The second hold brings the total to
    // about 3 seconds, still short of 5, before it lifts.
    Hold(1.5F, false);
    EXPECT_EQ(Countdown(), "4");
    Hold(1.5F);
    EXPECT_EQ(Countdown(), "5") << "letting go early starts the count anew";
    EXPECT_EQ(links.LastOpened(), "");
    EXPECT_TRUE(GateIsOpen());

    Hold(5.1F);
    EXPECT_EQ(links.LastOpened(), "https://example.com/paw_salon");
    EXPECT_FALSE(GateIsOpen());
    EXPECT_TRUE(List().IsShown());

    // The publisher's page waits behind the gate too.
    finger.Tap(At("ListPanel/Social"));
    Run(.5F);
    EXPECT_TRUE(GateIsOpen());
    Hold(5.1F);
    EXPECT_EQ(links.LastOpened(), "https://example.com/our-page");
}

TEST_F(CrossPromoScreenTest, WithoutParentalModeABannerOpensAtOnce) {
    const LogCapture log;
    Open(false);
    finger.Tap(Banner("aqua_friends"));
    EXPECT_EQ(links.LastOpened(), "https://example.com/aqua_friends");
    EXPECT_FALSE(GateIsOpen());

    // Without a link of its own the banner falls back to `crosspromo_social_url`, which the
    // fixture sets to our page.
    Banner("pony_meadow").Require<CrossPromoBanner>().link.clear();
    finger.Tap(Banner("pony_meadow"));
    EXPECT_EQ(links.LastOpened(), "https://example.com/our-page") << "a banner without link";
    EXPECT_THAT(log.information, testing::Contains("loading facebook link directly in browser on android"));
}

TEST_F(CrossPromoScreenTest, TheBackKeyClosesTheGateThenTheList) {
    Open(true);
    finger.Tap(Banner("pony_meadow"));
    Run(.5F);
    ASSERT_TRUE(GateIsOpen());
    // Each call closes one layer and answers true for it; with nothing left to close it answers
    // false.
    EXPECT_TRUE(CrossPromo::OnBackButton());
    EXPECT_FALSE(GateIsOpen());
    EXPECT_TRUE(List().IsShown());
    EXPECT_TRUE(CrossPromo::OnBackButton());
    EXPECT_FALSE(List().IsShown());
    EXPECT_FALSE(CrossPromo::OnBackButton()) << "the rest of the game's chain goes on";

    CrossPromo::Show(true);
    Run(.5F);
    finger.Tap(At("ListPanel/Exit"));
    Run(.5F);
    EXPECT_FALSE(List().IsShown());
    EXPECT_EQ(At("List").Require<Group>().Alpha(), 0);
}

TEST_F(CrossPromoScreenTest, ASingleBannerStaysHiddenAndAsksEachFrameUntilOneIsCached) {
    server.AnswerPath(listPath, 200, ServerList(7, {"pony_meadow"}));
    ServePictures();
    Start();
    Object& widget = Object::Create("Single");
    Object& shown = Object::Create("Shown", &widget);
    auto& single = widget.Add<CrossPromoSingleBanner>();
    // The picture sits on a child, so hiding it leaves the widget's own object active and asking
    // each frame.
    single.visibleObject = &shown;
    single.imgBanner = &shown.Add<Image>();
    const LogCapture log;
    // Plain steps move neither `http` nor `server`, so no banner can arrive during these three
    // frames.
    Step(3);
    EXPECT_FALSE(shown.IsActiveSelf());
    EXPECT_GE(log.errors.size(), 3U);
    EXPECT_THAT(log.errors, testing::Each("CrossPromoSingleBanner - UpdateBanner(): noBannersAvailable"));

    RunUntilUpToDate();
    EXPECT_TRUE(shown.IsActiveSelf());
    EXPECT_EQ(single.bannerID, "pony_meadow.jpg");
    EXPECT_EQ(single.imgBanner->GetTexture()->Width(), 640);
    single.OnClick();
    EXPECT_EQ(links.LastOpened(), "https://example.com/pony_meadow");
}

TEST_F(CrossPromoScreenTest, AConfigurationThatIsOffOrMissingLeavesTheModuleUnstarted) {
    Object& object = Asset<Template>("store/crosspromo/crosspromo")->Instantiate();
    auto& wrapper = object.Require<CrossPromoWrapper>();
    wrapper.configs.at(0).deactivated = true;
    wrapper.Init(&object.Require<CrossPromo>());
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_FALSE(CrossPromo::initialized);

    const LogCapture log;
    // The flags are put back so that `full` alone makes the second `Init` fail.
    CrossPromo::deactivated = false;
    object.SetActive(true);
    wrapper.deactivated = false;
    wrapper.configs.at(0).deactivated = false;
    wrapper.configs.at(0).full = true;
    wrapper.Init(&object.Require<CrossPromo>());
    EXPECT_FALSE(CrossPromo::initialized);
    EXPECT_THAT(log.warnings, ElementsAre("CrossPromoWrapper: no suitable config found for google"));
    EXPECT_THAT(Requested(), testing::IsEmpty());
}

TEST_F(CrossPromoScreenTest, BeforeItStartsTheModuleOnlyWarns) {
    const LogCapture log;
    CrossPromo::Show(true);
    EXPECT_FALSE(CrossPromo::OnBackButton());
    std::string link;
    std::string name;
    Asset<Sprite> sprite;
    EXPECT_EQ(CrossPromo::LoadSingleBanner(sprite, link, name), RetVal::notInitialized);
    EXPECT_THAT(log.warnings, ElementsAre("CrossPromo: Show() - CrossPromo not initialized!",
                                          "CrossPromo: Show() - CrossPromo not initialized!"));
}

} // namespace
} // namespace vetora::CrossPromotion
