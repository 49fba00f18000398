/*
 * Checks that pausing the game schedules one reminder with the device, three days after the time
 * on a virtual clock, and that resuming withdraws it.
 */
#include "core/news/Notifications.h"

#include "app/Components.h"
#include "device/Notifications.h"
#include "device/VirtualClock.h"
#include "engine/scene/Template.h"
#include "support/SceneTest.h"
#include "support/ScheduledNotifications.h"

namespace vetora {
namespace {

using testing::IsEmpty;

class NotificationsTest : public SceneTest {
protected:
    NotificationsTest() : SceneTest(true) {
        RegisterPlatformComponents(registry);
        RegisterCoreComponents(registry);
    }

    // Declared before the clock, because members are initialised in this order and the clock
    // starts from it.
    const DateTime now = DateTime(2026, 3, 14, 9, 30, 0);
    device::VirtualClock clock{now};
    ScheduledNotifications device;
};

TEST_F(NotificationsTest, TheReminderComesSoLongAfterTheLastNotificationWhenTheGamePauses) {
    Build(R"(
        object game
          instance loca/services
          NotificationManager
          instance core/notifications
    )");
    Step();
    EXPECT_THAT(device.scheduled, IsEmpty());

    world.Pause(true);
    ASSERT_EQ(device.scheduled.size(), 1);
    // This refers into the list of scheduled notifications, so it is read in full before the game
    // resumes and the list becomes empty.
    const device::Notification& reminder = device.scheduled[0];
    EXPECT_EQ(reminder.title, "Your patients miss you!");
    EXPECT_EQ(reminder.text, "The animals in your clinic are waiting for you. Come and see how they are!");
    EXPECT_EQ(reminder.fireTime, now + TimeSpan::FromDays(3));

    world.Pause(false);
    EXPECT_THAT(device.scheduled, IsEmpty());
}

} // namespace
} // namespace vetora
