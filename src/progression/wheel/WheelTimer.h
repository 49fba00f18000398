#pragma once

#include "engine/scene/Component.h"
#include "platform/notifications/NotificationData.h"

#include <optional>

namespace vetora {

/// The time of the wheel's next free spin.
class WheelTimer final : public Component {
public:
    static inline Ref<WheelTimer> instance;

    /// None while a free spin is waiting.
    std::optional<NotificationData> GetNotificationData(const std::string& /*id*/) const { return {}; }
};

} // namespace vetora
