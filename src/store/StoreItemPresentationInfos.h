#pragma once

#include "engine/scene/Component.h"
#include "store/purchases/NotificationDataset.h"

#include <vector>

namespace vetora::Store {

/// How the store's items are presented.
class StoreItemPresentationInfos final : public Component {
public:
    static inline Ref<StoreItemPresentationInfos> instance;

    /// The reminders of the offers that run now, with a time still to come.
    std::vector<NotificationDataset> GetNotificationData() const { return {}; }
};

} // namespace vetora::Store
