#pragma once

#include "engine/scene/Component.h"
#include "store/ItemPresentationInfo.h"
#include "store/purchases/NotificationDataset.h"

#include <map>
#include <string>
#include <vector>

namespace vetora::Store {

/// How the store's items are presented.
class StoreItemPresentationInfos final : public Component {
public:
    static inline Ref<StoreItemPresentationInfos> instance;

    /// The reminders of the offers that run now, with a time still to come.
    std::vector<NotificationDataset> GetNotificationData() const { return {}; }

    // Until the presentations exist, the table is empty.
    std::map<std::string, ItemPresentationInfo> itemDict;
};

} // namespace vetora::Store
