#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace vetora {

/// A reminder of a timed store offer.
struct NotificationDataset {
    std::string id;
    std::string title;
    std::string text;
    DateTime dateTime;
};

/// How the store's items are presented.
class StoreItemPresentationInfos final : public Component {
public:
    static inline Ref<StoreItemPresentationInfos> instance;

    /// The reminders of the offers that run now, with a time still to come.
    std::vector<NotificationDataset> GetNotificationData() const { return {}; }
};

} // namespace vetora
