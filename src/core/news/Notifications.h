#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Hands the game's local notifications to the notification manager whenever it gathers them: the gift box, the
/// wheel of fortune, the store's timed offers, and a reminder some time after the last of them.
class Notifications final : public Component {
public:
    static constexpr const char* wheelID = "wheelOfFortune";
    static constexpr const char* reminderID = "lastReminder";

    void SetNotifications();

    /// How long after the last other notification the player is reminded of the clinic.
    int lastReminderMinutes = 4320;

    VETORA_FIELDS(Component, lastReminderMinutes)

private:
    void OnCreated() override;
};

} // namespace vetora
