/*
 * Checks the single place that answers questions about any timed id by passing them to the holiday
 * calendar or to the store's timelines. The fixture builds both owners in one scene, and the tests
 * compare time left, next activation and phase name for ids of either owner, of both and of
 * neither. The owner of an id is settled at the first question, so calendar and timelines must be
 * filled before anyone asks.
 */
#include "progression/seasons/TimedIds.h"

#include "app/Components.h"
#include "device/Analytics.h"
#include "device/Preferences.h"
#include "device/VirtualClock.h"
#include "progression/seasons/SeasonManager.h"
#include "store/IngameStore.h"
#include "store/offers/StoreTimer.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

using Type = TimedIds::IdType;

/// Halloween and an autumn sale in the calendar; the store's timeline has the sale too, and a welcome offer.
class TimedIdsTest : public SceneTest {
protected:
    TimedIdsTest() : SceneTest(true) {
        RegisterPlatformComponents(registry);
        RegisterProgressionComponents(registry);
        RegisterStoreComponents(registry);
        // The sale is in both places on purpose of the lookup order; in the calendar it ran from 1
        // September to 1 October and is over. Timeline bounds count hours, so the welcome offer
        // lasts 72 hours from the start.
        Build(R"(
            object game
              instance loca/services
              SeasonManager season=autumn
                holidays
                  - halloween halloween dateType=fixDate day=31 month=10 duration=1
                  - sale none dateType=fixDate day=1 month=9 duration=30
              StoreTimer
                timelines
                  - welcome idStd=offer_none phaseNameStd=standard
                    intervals
                      - offer_welcome 0 72
                      - sale 100 200
              object Ids
                TimedIds)");
        ids = TimedIds::instance.Get();
    }

    // Clock and preferences are members, so they exist before the constructor body builds the
    // scene.
    device::VirtualClock clock{DateTime(2026, 10, 31, 9)};
    device::Preferences preferences;
    TimedIds* ids = nullptr;
};

TEST_F(TimedIdsTest, EachIdIsAskedOfItsOwnerAndAHolidayIdComesFirst) {
    Step();
    EXPECT_EQ(ids->GetType("halloween"), Type::holiday);
    // The type tells who owns the id, not whether it is running: the sale is over and still
    // belongs to the calendar.
    EXPECT_EQ(ids->GetType("sale"), Type::holiday);
    EXPECT_EQ(ids->GetType("offer_welcome"), Type::store);
    EXPECT_EQ(ids->GetType("never"), Type::store);
    EXPECT_EQ(ids->GetType("gift"), Type::undef);

    EXPECT_EQ(ids->GetTimeLeft("halloween"), 15 * 3600);
    // 0 means a known id that is not running, -1 an id without an owner.
    EXPECT_EQ(ids->GetTimeLeft("sale"), 0);
    EXPECT_EQ(ids->GetTimeLeft("offer_welcome"), 72 * 3600);
    EXPECT_EQ(ids->GetTimeLeft("offer_none"), 0);
    EXPECT_EQ(ids->GetTimeLeft("gift"), -1);
    // For an id already running, this is the end of the current run. The offer has no later
    // interval, so its next activation is -1.
    EXPECT_EQ(ids->GetNextActivationEnd("offer_welcome"), 72 * 3600);
    EXPECT_EQ(ids->GetNextActivation("offer_welcome"), -1);
    EXPECT_EQ(ids->GetNextActivationEnd("halloween"), 15 * 3600);
    EXPECT_EQ(ids->GetNextActivation("gift"), -1);
    EXPECT_EQ(ids->GetNextActivationEnd("gift"), -1);
    EXPECT_EQ(ids->GetTimeLeftFormatted("offer_welcome"), "3d 00:00:00");

    EXPECT_EQ(ids->GetActivationPhaseName("offer_welcome"), "offer_welcome");
    EXPECT_EQ(ids->GetActivationPhaseName("offer_none"), "");
    // A holiday id yields the name of the holiday running now, not its own, so the finished sale
    // answers with halloween.
    EXPECT_EQ(ids->GetActivationPhaseName("sale"), "halloween");
    EXPECT_EQ(ids->GetActivationPhaseName("gift"), "");

    // After Halloween the row of type none, the sale, names the phase of any holiday id.
    clock.Set(DateTime(2026, 11, 2));
    Step(60);
    EXPECT_EQ(SeasonManager::currentHoliday, Holiday::none);
    EXPECT_EQ(ids->GetActivationPhaseName("halloween"), "sale");
}

TEST_F(TimedIdsTest, AnIdIsJudgedOnceAndKeptSo) {
    EXPECT_EQ(ids->GetType("late"), Type::undef);
    Store::StoreTimer& timer = *Store::StoreTimer::instance;
    // The store would know the id from here on, but the first answer is kept, and the time left
    // follows that kept answer.
    timer.timelines.push_back({.idStd = "late"});
    EXPECT_EQ(ids->GetType("late"), Type::undef);
    EXPECT_EQ(ids->GetTimeLeft("late"), -1);
}

TEST_F(TimedIdsTest, TheGameRecordsTheOfferPhaseOfTheTimedIdsWithPurchases) {
    struct : device::Analytics {
        void Send(std::string_view /*name*/, const Parameters& /*parameters*/) override {}
    } analytics;
    RegisterCoreComponents(registry);
    Build("object game\n  Game");
    Step();
    // Stops the test here if Game has not set the callback, instead of calling an empty one below.
    ASSERT_TRUE(Store::IngameStore::offerPhaseCallback);
    EXPECT_EQ(Store::IngameStore::offerPhaseCallback("offer_welcome"), "offer_welcome");
    EXPECT_EQ(Store::IngameStore::offerPhaseCallback("halloween"), "halloween");
    EXPECT_EQ(Store::IngameStore::offerPhaseCallback("gift"), "");
}

TEST_F(TimedIdsTest, TheCountdownShowsDaysFromOneWholeDayUp) {
    const std::vector<std::pair<int, std::string>> table{
        {86'399, "23:59:59"}, {86'400, "1d 00:00:00"}, {90'061, "1d 01:01:01"}, {-1, "00:00:00"}, {0, "00:00:00"}};
    for (const auto& [seconds, text] : table)
        EXPECT_EQ(TimedIds::Format(seconds), text) << seconds;
}

} // namespace
} // namespace vetora
