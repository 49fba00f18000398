#pragma once

#include "engine/scene/Component.h"
#include "platform/notifications/NotificationData.h"

#include <optional>

namespace vetora {

/// The time at which the gift box is ready again.
class BoxTimer final : public Component {
public:
    static inline Ref<BoxTimer> instance;

    /// None while the box is ready.
    std::optional<NotificationData> GetNotificationData(const std::string& /*id*/) const { return {}; }
};

} // namespace vetora
