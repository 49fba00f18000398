/*
 * Plays a game that goes away and comes back, and checks what the notification manager leaves on a
 * fake device. Pausing the world makes the manager raise onSetNotifications; the collector answers
 * by handing in entries, which the manager then filters, sorts and schedules. Resuming cancels
 * them again. The clock stands still, so fire times can be compared exactly.
 */
#include "platform/notifications/NotificationManager.h"

#include "device/Notifications.h"
#include "device/VirtualClock.h"
#include "platform/services/ServiceComponents.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

#include <functional>

namespace vetora {
namespace {

using testing::ElementsAre;

/// Remembers what would be on the device now.
class ScheduledNotifications final : public device::Notifications {
public:
    std::vector<device::NotificationChannel> channels;
    std::vector<device::Notification> scheduled;
    int cancellations = 0;

    void RegisterChannel(const device::NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const device::Notification& notification) override { scheduled.push_back(notification); }
    void CancelAll() override {
        scheduled.clear();
        ++cancellations;
    }

    // Keeps the order in which the manager scheduled, which the tests compare as well as the
    // titles themselves.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& notification : scheduled)
            titles.push_back(notification.title);
        return titles;
    }
};

class NotificationManagerTest : public SceneTest {
protected:
    NotificationManagerTest() {
        RegisterServiceComponents(registry);
        Build("object notifications\n  NotificationManager");
        Step();
        // Joined a single time; the lambda calls whatever handIn holds at that moment, so a test
        // changes the collector by assigning handIn.
        NotificationManager::onSetNotifications.Join(&collector, [this] { handIn(); });
    }

    /// Pauses with `handIn` as the game's collector.
    void PauseWith(std::function<void()> collect) {
        // Has to be set before the pause, because the pause itself gathers the entries.
        handIn = std::move(collect);
        world.Pause(true);
    }

    DateTime Now() const { return clock.Now(); }

    // The default span of minus one second lets a second entry of the same id replace the first
    // when it fires later, and keeps the first when the second fires earlier.
    static void Regular(const std::string& id, DateTime when, const std::string& title,
                        TimeSpan overwrite = TimeSpan::FromSeconds(-1)) {
        NotificationManager::SetNotification(id, title, "", when, "", overwrite);
    }

    // Clock and device are members, so they exist before the constructor's body builds the
    // manager, which registers its channel on this device.
    device::VirtualClock clock{DateTime(2026, 5, 4, 10, 0)};
    ScheduledNotifications device;
    Trackable collector;
    // Starts as a callable that does nothing, because calling an empty std::function would throw.
    std::function<void()> handIn = [] {};
};

TEST_F(NotificationManagerTest, RegistersItsChannelOnceAndSchedulesOnlyWhileTheGameIsAway) {
    ASSERT_EQ(device.channels.size(), 1U);
    EXPECT_EQ(device.channels[0].id, "vetora_default");
    EXPECT_EQ(device.channels[0].importance, 3);

    PauseWith([this] { Regular("loot", Now().AddHours(2), "Gift"); });
    ASSERT_THAT(device.Titles(), ElementsAre("Gift"));
    EXPECT_EQ(device.scheduled[0].fireTime, Now().AddHours(2));
    EXPECT_EQ(device.scheduled[0].smallIcon, "icon_small");
    EXPECT_EQ(device.scheduled[0].largeIcon, "icon_large");

    world.Pause(false);
    EXPECT_TRUE(device.scheduled.empty());

    // Hands in nothing, which shows that the gift of the first pause was not kept for the next
    // one. The channel count below also stays at one over both pauses.
    PauseWith([] {});
    EXPECT_TRUE(device.scheduled.empty());
    EXPECT_EQ(device.channels.size(), 1U);
}

TEST_F(NotificationManagerTest, EntriesGoByTimeAndPastOnesAreDropped) {
    LogCapture log;
    // Handed in out of order on purpose. The entry one minute in the past is dropped, and the
    // other two come out by time, at 11:00 and 15:00 from a clock at 10:00.
    PauseWith([this] {
        Regular("wheel", Now().AddHours(5), "Wheel");
        Regular("gone", Now().AddMinutes(-1), "Gone");
        Regular("loot", Now().AddHours(1), "Gift");
        // A null first argument adds neither an entry nor a log line.
        NotificationManager::SetNotification(nullptr, TimeSpan::Zero());
    });
    EXPECT_THAT(device.Titles(), ElementsAre("Gift", "Wheel"));
    EXPECT_THAT(log.information,
                ElementsAre("Notification: loot 04/05/2026 11:00", "Notification: wheel 04/05/2026 15:00"));
}

// A reminder has a span instead of a time. It counts from the last regular entry while that lies
// within twice the span, otherwise from the pause. With 48 hours the limit is 96: an entry at 96
// gives 96 + 48 = 144, one at 240 leaves the reminder at 48.
TEST_F(NotificationManagerTest, TheReminderFollowsTheLastEntryUnlessThatIsFarOff) {
    struct Case {
        std::optional<double> lastRegularInHours;
        double spanHours;
        double firesInHours;
    };
    const std::vector<Case> cases{
        {std::nullopt, 72, 72}, // alone: the span after the pause
        {1, 48, 49},            // near: after the last entry
        {240, 48, 48},          // far: before it, after the pause
        {96, 48, 144},          // exactly twice the span is still near
    };
    for (const Case& test : cases) {
        PauseWith([&] {
            if (test.lastRegularInHours)
                Regular("loot", Now().AddHours(*test.lastRegularInHours), "Gift");
            NotificationManager::SetAfterLastNotification("lastReminder", "Miss", "",
                                                          TimeSpan::FromHours(test.spanHours), "");
        });
        // The reminder is scheduled last even where it fires first, as in the case with the gift
        // at 240 hours and the reminder at 48.
        ASSERT_EQ(device.Titles().back(), "Miss");
        EXPECT_EQ(device.scheduled.back().fireTime, Now().AddHours(test.firesInHours)) << test.spanHours;
        // Ends the pause so that the next case gathers from a cleared device.
        world.Pause(false);
    }
}

TEST_F(NotificationManagerTest, EveryReminderGetsATime) {
    PauseWith([this] {
        // Handed in before the gift, yet timed after it: times are worked out once the gathering
        // is over.
        NotificationManager::SetAfterLastNotification("early", "Early", "", TimeSpan::FromHours(24), "");
        Regular("loot", Now().AddHours(1), "Gift");
        NotificationManager::SetAfterLastNotification("late", "Late", "", TimeSpan::FromHours(48), "");
    });
    ASSERT_THAT(device.Titles(), ElementsAre("Gift", "Early", "Late"));
    EXPECT_EQ(device.scheduled[1].fireTime, Now().AddHours(25));
    // Both reminders count from the gift at one hour, not from one another: 1 + 24 = 25 and 1 + 48
    // = 49. Chained, the second would come at 73.
    EXPECT_EQ(device.scheduled[2].fireTime, Now().AddHours(49));
}

TEST_F(NotificationManagerTest, ASecondEntryOfAnIdReplacesOrYieldsByItsSpan) {
    struct Case {
        std::string name;
        TimeSpan overwrite;
        double secondInHours;
        std::string kept;
    };
    // The first entry fires at two hours. In the positive rows the second replaces it if it lies
    // no further off than the span: at four hours the gap of 2 exceeds 1 and the first stays, at
    // three the gap is exactly 1 and the second wins. Zero replaces without a look at the gap, and
    // the two extreme values work as a flag to keep the first.
    const std::vector<Case> cases{
        {"zero replaces", TimeSpan::Zero(), 3, "second"},
        {"largest keeps", TimeSpan::Max(), 3, "first"},
        {"smallest keeps", TimeSpan::Min(), 3, "first"},
        {"positive, further off, keeps", TimeSpan::FromHours(1), 4, "first"},
        {"positive, just as far, replaces", TimeSpan::FromHours(1), 3, "second"},
        {"positive, near, replaces", TimeSpan::FromHours(4), 3, "second"},
        {"negative, earlier, keeps", TimeSpan::FromSeconds(-1), 1, "first"},
        {"negative, later, replaces", TimeSpan::FromSeconds(-1), 3, "second"},
    };
    for (const Case& test : cases) {
        PauseWith([&] {
            Regular("loot", Now().AddHours(2), "first");
            Regular("loot", Now().AddHours(test.secondInHours), "second", test.overwrite);
        });
        EXPECT_THAT(device.Titles(), ElementsAre(test.kept)) << test.name;
        world.Pause(false);
    }
}

TEST_F(NotificationManagerTest, EntriesCanBeTakenBackAndAreRefusedOutsideAGathering) {
    PauseWith([this] {
        Regular("loot", Now().AddHours(2), "Gift");
        Regular("wheel", Now().AddHours(3), "Wheel");
        NotificationManager::ClearNotification("loot");
    });
    EXPECT_THAT(device.Titles(), ElementsAre("Wheel"));
    world.Pause(false);

    // Comes while the game is running, outside a gathering, so it has to be refused and not held
    // for later.
    Regular("loot", Now().AddHours(2), "Gift");
    // Emptied before quitting, so an entry on the device afterwards could come from nowhere but
    // the call above.
    handIn = [] {};
    world.Quit();
    EXPECT_TRUE(device.scheduled.empty());
}

TEST(NotificationOrder, PutsRemindersLastAndTheRestByTime) {
    const DateTime noon(2026, 1, 1, 12, 0);
    const NotificationData early("a", "", "", noon, "");
    const NotificationData late("b", "", "", noon.AddHours(1), "");
    // Passing a span where the others pass a time is what makes this entry a reminder.
    const NotificationData reminder("c", "", "", TimeSpan::FromDays(1), "");
    EXPECT_LT(NotificationData::Compare(early, late), 0);
    EXPECT_GT(NotificationData::Compare(late, early), 0);
    EXPECT_EQ(NotificationData::Compare(early, early), 0);
    EXPECT_GT(NotificationData::Compare(reminder, late), 0);
    EXPECT_LT(NotificationData::Compare(early, reminder), 0);
    EXPECT_TRUE(reminder.afterLast);
    // By time alone the reminder would sort first, since its time is the smallest there is.
    // Compare therefore has to look at afterLast before it looks at the time.
    EXPECT_EQ(reminder.dateTime, DateTime::Min());
}

} // namespace
} // namespace vetora
