/*
 * Checks that quitting the world runs the notification listeners while the player's record still
 * holds its values, using a small scene with the game, its globals and a notification manager.
 */
#include "app/Components.h"
#include "core/session/SessionTest.h"
#include "device/Notifications.h"
#include "platform/notifications/NotificationManager.h"

namespace vetora {
namespace {

struct NoNotifications final : device::Notifications {
    void RegisterChannel(const device::NotificationChannel& /*channel*/) override {}
    void Schedule(const device::Notification& /*notification*/) override {}
    void CancelAll() override {}
};

class ComponentOrderTest : public SceneTest, protected SessionDevice {
protected:
    ComponentOrderTest() {
        RegisterAllComponents(registry);
        // Keeper is added on top of the app's own components because the scene text below names
        // it.
        registry.Add<Keeper>("Keeper");
    }

    NoNotifications notifications;
};

TEST_F(ComponentOrderTest, OnQuitTheNotificationsAreGatheredBeforeTheGameIsReset) {
    Object& root = Build(R"(
        object root
          object Game
            Game globalObject=Globals
            object Globals
              object Player
                Keeper id=playerData
          object Notes
            NotificationManager
    )");
    Step();
    Game::StartPlaying(false);
    Keeper& player = root.Find("Game/Globals/Player")->Require<Keeper>();
    player.record.count = 5;
    const Trackable listener;
    // Starts at -1 so that a listener that never ran can be told from one that ran after the
    // reset: only a run before the reset reads 5.
    int countWhenGathered = -1;
    NotificationManager::onSetNotifications.Join(&listener, [&] { countWhenGathered = player.record.count; });

    world.Quit();
    EXPECT_EQ(countWhenGathered, 5);
    EXPECT_FALSE(Game::isPlaying);
}

} // namespace
} // namespace vetora
