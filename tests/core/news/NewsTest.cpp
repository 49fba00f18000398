/*
 * Plays through a run of session starts and checks when the news popup is queued and when a review
 * is asked for. What was shown and how many starts there were is kept in the preferences, so the
 * calls within a test build on each other and their order matters. The fixture sets up the
 * greetings together with the popups and screens they act on; the callback of a queued popup then
 * leads on to the wheel or the store. For review errors, a fake prompt holds back its answers
 * until the test gives them.
 */
#include "core/news/News.h"

#include "app/Components.h"
#include "core/news/RateMyApp.h"
#include "core/news/ReviewFlow.h"
#include "core/session/Game.h"
#include "device/Description.h"
#include "device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Object.h"
#include "progression/wheel/WheelOfFortune.h"
#include "support/AnalyticsCapture.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "ui/screens/UIManager.h"

#include <limits>

namespace vetora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Greetings : public SceneTest {
protected:
    Greetings() : SceneTest(true) {
        RegisterAllComponents(registry);
        // Set before the scene is built; a shown news later stores this text under "news".
        description.appVersion = "1.4";
        Object& game = Build(R"(
            import core/news
            object game
              greetings
              instance loca/services
              object Ui
                UIManager popupGroup=Popups
                  states
                    - start start isGamestate=true
                    - store store
                instance ui/popups/popups Sheet)");
        PopupManager::instance->Init();
        news = game.Get<News>();
        rateMyApp = game.Get<RateMyApp>();
    }

    /// Whether a session start shows the news, and the stored "news" afterwards.
    std::pair<bool, std::string> Session() {
        // Nothing here takes popups off the queue, so its growth during one call tells whether
        // that call added one, however many earlier sessions left behind.
        const std::size_t before = PopupManager::instance->popupsToShow.size();
        const bool shown = news->Show();
        EXPECT_EQ(PopupManager::instance->popupsToShow.size() - before, shown ? 1 : 0);
        // The fallback "(none)" tells a key that was never written from the "-" of a first
        // session.
        return {shown, preferences.GetString("news", "(none)")};
    }

    /// The starts, from 1, at which a review was asked for.
    std::vector<int> AskedAt(int starts) {
        // The numbering begins at 1 with each call, while the stored count runs on: after 30
        // earlier starts, the tenth start here is the 40th.
        std::vector<int> asked;
        for (int start = 1; start <= starts; ++start)
            if (rateMyApp->Check())
                asked.push_back(start);
        return asked;
    }

    device::Description description;
    device::Preferences preferences;
    Input input;
    PointerSystem pointers;
    News* news = nullptr;
    RateMyApp* rateMyApp = nullptr;
};

using Shown = std::pair<bool, std::string>;

TEST_F(Greetings, TheNewsComesOnceForEachVersionButNeverInTheFirstSession) {
    // The first session only leaves the mark "-"; the second finds it, shows the news and stores
    // the version, which then keeps the third quiet.
    EXPECT_EQ(Session(), Shown(false, "-"));
    EXPECT_EQ(Session(), Shown(true, "1.4"));
    EXPECT_EQ(Session(), Shown(false, "1.4"));
    description.appVersion = "1.5";
    EXPECT_EQ(Session(), Shown(true, "1.5"));
    EXPECT_EQ(Session(), Shown(false, "1.5"));
    EXPECT_EQ(PopupManager::instance->popupsToShow[0].type, PopupType::news);

    // The stored "1.5" already equals the running version, so only this switch lets the news come
    // again.
    news->onlyShowOnce = false;
    EXPECT_EQ(Session(), Shown(true, "1.5"));
    EXPECT_EQ(Session(), Shown(true, "1.5"));
}

TEST_F(Greetings, SeasonNewsWaitsForItsHolidayAndNewsThatIsOffNeverShows) {
    news->mode = NewsMode::season;
    news->holiday = Holiday::xmas;
    SeasonManager::currentHoliday = Holiday::easter;
    // Out of season not even the first-session mark is written. The first start within the holiday
    // therefore still counts as the first and stays silent, and the second one shows the news.
    EXPECT_EQ(Session(), Shown(false, "(none)"));
    SeasonManager::currentHoliday = Holiday::xmas;
    EXPECT_EQ(Session(), Shown(false, "-"));
    EXPECT_EQ(Session(), Shown(true, "1.4"));

    SeasonManager::currentHoliday = Holiday::undef;
    // Off wins over onlyShowOnce = false, and the stored version stays as it was.
    news->mode = NewsMode::off;
    news->onlyShowOnce = false;
    EXPECT_EQ(Session(), Shown(false, "1.4"));
}

TEST_F(Greetings, ADevelopmentRunShowsTheNewsEveryTimeWithoutEndingTheGreetings) {
    news->Show();
    Game::editorMode = true;
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(news->Show());
    // Both calls returned false and yet each queued a popup, so here the return value does not
    // tell whether the news was shown. The stored mark stays "-" as well.
    EXPECT_THAT(PopupManager::instance->popupsToShow, SizeIs(2));
    EXPECT_EQ(preferences.GetString("news"), "-");
    Game::editorMode = false;
}

TEST_F(Greetings, TheNewsButtonLeadsToItsTargetOnlyOnYes) {
    const AnalyticsCapture analytics;
    Build("object ui\n  instance wheel/wheel Wheel").Find("Spin")->Require<WheelOfFortune>().Init(false);
    const Trackable listener;
    int wheelShown = 0;
    WheelOfFortune::OnShow.Join(&listener, [&](bool shown) { wheelShown += shown ? 1 : 0; });
    // The first call only passes the first session; the second queues the popup whose callback is
    // taken below.
    news->Show();
    news->Show();
    const OnPopupButtonDelegate answer = PopupManager::instance->popupsToShow.at(0).callback;

    for (const NewsTarget target : {NewsTarget::off, NewsTarget::wheel, NewsTarget::store}) {
        // The callback reads the target when it is answered, not when the popup was queued, so one
        // callback serves for all the targets.
        news->targetType = target;
        for (const PopupRetval retval : {PopupRetval::undef, PopupRetval::no, PopupRetval::later})
            EXPECT_EQ(answer(retval), ClosePopupRetval::std_);
    }
    EXPECT_EQ(wheelShown, 0);
    EXPECT_EQ(UIManager::nextState, UIStateID::undef);

    news->targetType = NewsTarget::wheel;
    answer(PopupRetval::yes);
    EXPECT_EQ(wheelShown, 1);
    news->targetType = NewsTarget::store;
    answer(PopupRetval::yes);
    EXPECT_EQ(UIManager::nextState, UIStateID::store);
}

TEST_F(Greetings, TheReviewIsAskedForAtEveryTenthStartUnlessItIsOffOrDone) {
    LogCapture log;
    rateMyApp->showRateMyAppPopup = false;
    EXPECT_THAT(AskedAt(12), IsEmpty());
    EXPECT_FALSE(preferences.HasKey(RateMyApp::keyStarts)) << "nothing is counted while it is off";

    rateMyApp->showRateMyAppPopup = true;
    // Nothing here sets the interval, so the ten comes from the built greetings. A completed
    // review does not reset the count, which goes on to 30.
    EXPECT_THAT(AskedAt(30), ElementsAre(10, 20, 30));
    EXPECT_THAT(log.information, Contains("Appstarts 10 keyDone = False"));
    EXPECT_THAT(log.information, Contains("PlayReviewFlow successfull completed"));
    EXPECT_EQ(preferences.GetInt(RateMyApp::keyStarts), 30);

    // Once done, starts are still counted, from 30 to 40, but the 40th no longer asks.
    preferences.SetInt(RateMyApp::keyDone, 1);
    EXPECT_THAT(AskedAt(10), IsEmpty());
    EXPECT_THAT(log.information, Contains("Appstarts 40 keyDone = True"));
    EXPECT_THAT(log.warnings, IsEmpty());

    Game::editorMode = true;
    // keyDone is still 1 here, so the forced development run overrides it as well as the interval.
    rateMyApp->forceInEditor = true;
    EXPECT_THAT(AskedAt(2), ElementsAre(1, 2)) << "a development run asks at every start";

    Game::editorMode = false;
    preferences.DeleteKey(RateMyApp::keyDone);
    // An interval of 0 means never, not at every start.
    rateMyApp->showAfterNStarts = 0;
    EXPECT_THAT(AskedAt(20), IsEmpty());

    rateMyApp->showAfterNStarts = 1;
    // One more start would overflow an int, which is undefined in C++. The count has to stay at
    // its maximum, and the start still asks.
    preferences.SetInt(RateMyApp::keyStarts, std::numeric_limits<int>::max());
    EXPECT_TRUE(rateMyApp->Check());
    EXPECT_EQ(preferences.GetInt(RateMyApp::keyStarts), std::numeric_limits<int>::max()) << "the count never wraps";
}

/// A review prompt that answers when the test says so.
class FakeReview final : public ReviewFlow {
public:
    // The callback is kept instead of called, so the flow rests at this point and the count can be
    // looked at in between.
    void RequestReview(Answer answer) override { request = std::move(answer); }
    void LaunchReview(const std::string& info, Answer answer) override {
        launchedWith = info;
        launch = std::move(answer);
    }

    Answer request;
    Answer launch;
    std::string launchedWith;
};

TEST_F(Greetings, AReviewErrorStartsTheCountAgain) {
    LogCapture log;
    FakeReview review;
    rateMyApp->showRateMyAppPopup = true;
    rateMyApp->showAfterNStarts = 2;

    EXPECT_THAT(AskedAt(2), ElementsAre(2));
    // An error in the request sets the count from 2 back to 0, so the next attempt comes two
    // starts later, which the following AskedAt(2) shows.
    review.request(false, "no service");
    EXPECT_EQ(preferences.GetInt(RateMyApp::keyStarts), 0);
    EXPECT_THAT(log.warnings, ElementsAre("PlayReviewError: no service resetting starts til next Review Attempt"));

    EXPECT_THAT(AskedAt(2), ElementsAre(2));
    review.request(true, "info");
    EXPECT_EQ(review.launchedWith, "info");
    EXPECT_THAT(log.information, Contains("PlayReviewRequest successfull infostarting ReviewFlow"));
    EXPECT_EQ(preferences.GetInt(RateMyApp::keyStarts), 2) << "the count stands until the flow has answered";
    // A failure in the second stage resets the count just as one in the first does; only a launch
    // that succeeds leaves it at 2.
    review.launch(false, "cancelled");
    EXPECT_EQ(preferences.GetInt(RateMyApp::keyStarts), 0);
    EXPECT_THAT(log.warnings, Contains("PlayReviewFlow Error cancelled"));

    EXPECT_THAT(AskedAt(2), ElementsAre(2));
    review.request(true, "info");
    review.launch(true, "shown");
    EXPECT_EQ(preferences.GetInt(RateMyApp::keyStarts), 2);
    EXPECT_THAT(log.information, Contains("PlayReviewFlow successfull shown"));
}

} // namespace
} // namespace vetora
