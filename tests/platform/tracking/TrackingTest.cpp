/*
 * Follows tracking events from TrackingController to the bytes of the HTTP request, with a server
 * on this computer as the collector. Received drives the HTTP client, the server and the scene
 * frame by frame, since nothing arrives otherwise, and hands back what came. Address and key come
 * from the settings, while the user ID lives in the preferences and so outlasts StartRun. The
 * remaining tests check which addresses may receive the key and how device and purchase are
 * described.
 */
#include "device/Description.h"
#include "device/Locale.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "device/VirtualClock.h"
#include "device/desktop/CurlHttp.h"
#include "platform/tracking/BalsorTrackingManager.h"
#include "platform/tracking/ClientInfo.h"
#include "platform/tracking/Product.h"
#include "platform/tracking/TrackingController.h"
#include "progression/quests/QuestCompletionReporter.h"
#include "progression/quests/QuestSystem.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

namespace vetora::BalsorGames::Tracking {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TrackingTest : public SceneTest {
protected:
    TrackingTest() : SceneTest(true) {
        // ClientInfo keeps its answers for the whole run, so those of an earlier test have to go
        // before this description is used.
        ClientInfo::Forget();
        description.platform = device::RuntimePlatform::android;
        description.kind = device::DeviceKind::handheld;
        description.dotsPerInch = 300;
        description.operatingSystem = "Android OS 8.1.0 / API-27";
        settings.Set("tracking_url", server.Url("/api/event/collect-delta"));
        settings.Set("tracking_key", "live-key");
        StartRun();
    }

    // Stands for a restart of the game: the scene and its manager are new, but the preferences
    // stay, so the player is already known.
    void StartRun() {
        world.ClearScene();
        Object::Create("Tracking").Add<BalsorTrackingManager>();
    }

    /// Runs frames until the server has that many requests, and some more for any that should not come.
    std::vector<std::string> Received(std::size_t count) {
        // The spare frames count down only once enough requests are in. Received(0) thus runs 50
        // frames and catches anything unexpected, while a request that never comes ends the loop
        // after 20,000 frames.
        for (int frame = 0, spare = 50; frame < 20'000 && spare > 0; ++frame) {
            http.Step();
            server.Step();
            Step();
            spare -= server.requests.size() >= count ? 1 : 0;
        }
        std::vector<std::string> received;
        // The exchange empties the server's list, so the next call returns only later requests.
        for (const auto& request : std::exchange(server.requests, {}))
            received.push_back(request.head + request.body);
        return received;
    }

    device::Description description;
    device::Locale locale{"de_DE"};
    device::Preferences preferences;
    device::Settings settings;
    device::VirtualClock clock{DateTime(2024, 3, 5, 17, 4, 9)};
    LoopbackServer server;
    device::CurlHttp http;
};

TEST_F(TrackingTest, APlayerIsNewOnlyOnceAndEachRunIsASession) {
    server.AnswerWith(200);
    preferences.SetString("BT_FIRST_SESSION", "old");
    // An event recorded before Initialize is dropped, not queued, and the second Initialize sends
    // nothing. That is why exactly three requests arrive below.
    TrackingController::RecordQuestCompleted("too early");
    TrackingController::Initialize();
    TrackingController::Initialize();
    EXPECT_THAT(Received(3), UnorderedElementsAre(HasSubstr("newPlayer"), HasSubstr("de_DE"), HasSubstr("8.1.0")));
    EXPECT_FALSE(preferences.HasKey("BT_FIRST_SESSION"));
    const std::string user = preferences.GetString("BT_USER_ID");
    const std::string firstSession = BalsorTrackingManager::Instance->SessionID;
    EXPECT_THAT(user, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    StartRun();
    TrackingController::Initialize();
    // The restart sends two events instead of three, as newPlayer belongs to the first run alone.
    EXPECT_THAT(Received(2), UnorderedElementsAre(HasSubstr("gameStarted"), HasSubstr("clientDevice")));
    const std::string session = BalsorTrackingManager::Instance->SessionID;
    EXPECT_NE(session, firstSession);

    TrackingController::RecordQuestCompleted("Q1");
    // The event is itself JSON carried as a string in the outer JSON, so its inner quotes are
    // escaped. The whole body is compared, which fixes the order of the fields and the
    // milliseconds in the timestamp.
    const std::string body =
        R"({"event":"{\"eventName\":\"questCompleted\",\"eventParams\":{\"questID\":\"Q1\",\"platform\":\"ANDROID\",)"
        R"(\"sdkVersion\":\"Balsor Games Tracking SDK v1.0.0\"},\"userID\":\")" +
        user + R"(\",\"sessionID\":\")" + session + R"(\",\"eventTimestamp\":\"2024-03-05 17:04:09.000\"}"})";
    EXPECT_THAT(Received(1), ElementsAre(AllOf(testing::StartsWith("POST /api/event/collect-delta "),
                                               HasSubstr("Api-Key: live-key\r\n"), testing::EndsWith(body))));
}

TEST_F(TrackingTest, ATutorialQuestIsReportedOnlyWhenItReachesItsTargetExactly) {
    server.AnswerWith(200);
    TrackingController::Initialize();
    EXPECT_EQ(Received(3).size(), 3U);
    auto& reporter = Object::Create("Reporter").Add<QuestCompletionReporter>();
    reporter.tutorialQuestIDs = {"QUEST_TUTORIAL_01"};
    Step();
    QuestSystem::onQuestProgressUpdated.Raise("QUEST_TUTORIAL_01", .5F);
    QuestSystem::onQuestProgressUpdated.Raise("QUEST_TUTORIAL_01", 1.5F);
    QuestSystem::onQuestProgressUpdated.Raise("QUEST_POOL", 1.F);
    QuestSystem::onQuestProgressUpdated.Raise("QUEST_TUTORIAL_01", 1.F);
    // Of the four updates one is reported: .5 is short of the target, 1.5 is beyond it, and
    // QUEST_POOL is not in tutorialQuestIDs.
    EXPECT_THAT(Received(1), ElementsAre(HasSubstr(R"(\"questID\":\"QUEST_TUTORIAL_01\")")));

    reporter.GetObject().SetActive(false);
    QuestSystem::onQuestProgressUpdated.Raise("QUEST_TUTORIAL_01", 1.F);
    EXPECT_THAT(Received(0), IsEmpty()) << "it stops listening when switched off";
}

TEST_F(TrackingTest, AFailingCollectorIsNeitherRetriedNorMentioned) {
    const LogCapture log;
    TrackingController::Initialize();
    EXPECT_EQ(Received(3).size(), 3U) << "a server that never answers";

    server.AnswerWith(500);
    TrackingController::RecordQuestCompleted("error status");
    // A repeated request would show up during the spare frames and make this more than one.
    EXPECT_EQ(Received(1).size(), 1U);

    for (const std::string& url : {LoopbackServer().Url(), std::string()}) {
        settings.Set("tracking_url", url);
        TrackingController::RecordQuestCompleted("refused, or not set up");
        EXPECT_THAT(Received(0), IsEmpty());
    }
    // Tracking must not disturb the game, so none of the failures above may leave a trace in any
    // of the three logs.
    EXPECT_EQ(log.errors.size() + log.warnings.size() + log.information.size(), 0U);
}

TEST(TrackingAddress, TheKeyTravelsOnlyEncryptedOrToThisComputer) {
    const std::pair<const char*, bool> addresses[] = {
        {"https://collector.example/api/event/collect-delta", true},
        {"HTTPS://collector.example/", true},
        {"http://127.0.0.1:8080/api/event/collect-delta", true},
        {"http://localhost/", true},
        {"http://[::1]:9/", true},
        {"http://collector.example/api/event/collect-delta", false},
        {"http://127.0.0.1.collector.example/", false},
        {"http://localhost:1@collector.example/", false},
        {"http://[::1", false},
        {"ftp://collector.example/", false},
        {"collector.example", false},
    };
    for (const auto& [address, sent] : addresses)
        EXPECT_EQ(BalsorTrackingManager::KeepsTheKeySecret(address), sent) << address;
}

TEST_F(TrackingTest, AnAddressThatWouldShowTheKeyOnTheWayGetsNothing) {
    server.AnswerWith(200);
    settings.Set("tracking_url", "http://someone@" + server.Url("/api/event/collect-delta").substr(7));
    TrackingController::Initialize();
    EXPECT_THAT(Received(0), IsEmpty());
}

TEST_F(TrackingTest, DescribesTheDevice) {
    const device::Locale odd("es_419");
    description.model = "Amazon " + std::string(250, 'x');
    clock.SetUtcOffset(TimeSpan::FromHours(-3.5));
    // The region 419 is not a two-letter code and is replaced by ZZ.
    EXPECT_EQ(ClientInfo::Locale(), "es_ZZ");
    // The model has 7 + 250 = 257 characters and is cut to 72.
    EXPECT_EQ(ClientInfo::DeviceName().size(), 72U);
    // The Amazon model name outweighs the operating system text, which says Android.
    EXPECT_EQ(ClientInfo::OperatingSystem(), "FIREOS");
    // Only whole hours are given, cut towards zero: -3.5 becomes -03, not -04.
    EXPECT_EQ(ClientInfo::TimezoneOffset(), "-03");
    EXPECT_EQ(ClientInfo::DeviceType(), "MOBILE_PHONE");

    description.model = "iPad13,1";
    EXPECT_EQ(ClientInfo::DeviceType(), "MOBILE_PHONE") << "kept for the run";
    ClientInfo::Forget();
    EXPECT_EQ(ClientInfo::DeviceType(), "TABLET");
    EXPECT_EQ(ClientInfo::DeviceName(), "iPad Air 4");
}

TEST_F(TrackingTest, DescribesAPurchase) {
    Product product;
    product.SetRealCurrency("USD", 1).AddItem("a", "b", 2).SetRealCurrency("EUR", 199);
    // A second SetRealCurrency replaces the first, so USD is gone, whereas AddItem appends to a
    // list.
    EXPECT_EQ(product.ToJson(), R"({"realCurrency":{"realCurrencyType":"EUR","realCurrencyAmount":199},)"
                                R"("items":[{"item":{"itemName":"a","itemType":"b","itemAmount":2}}]})");
    EXPECT_THROW(product.AddVirtualCurrency("coins", "", 1), std::invalid_argument);

    const LogCapture log;
    // Fractions of the smallest unit are cut, not rounded: 1.999 EUR is 199.9 cents and gives 199.
    // JPY has no smaller unit, so 1.5 gives 1. Codes are case-sensitive, and an unknown one gives
    // 0 with a warning.
    EXPECT_EQ(Product::ConvertToMinorCurrency("EUR", Decimal::Parse("1.999")), 199);
    EXPECT_EQ(Product::ConvertToMinorCurrency("JPY", Decimal::Parse("1.5")), 1);
    EXPECT_EQ(Product::ConvertToMinorCurrency("eur", 1), 0);
    EXPECT_THAT(log.warnings, ElementsAre("Failed to find currency for: eur"));
}

} // namespace
} // namespace vetora::BalsorGames::Tracking
