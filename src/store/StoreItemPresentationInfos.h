#pragma once

#include "engine/scene/Component.h"
#include "store/ItemPresentationInfo.h"
#include "store/purchases/NotificationDataset.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vetora::Store {

/// How the store's items are presented, by presentation id or by catalogue id; and the reminders of timed offers.
class StoreItemPresentationInfos final : public Component {
public:
    static inline Ref<StoreItemPresentationInfos> instance;

    std::vector<ItemPresentationInfo> items;

    VETORA_FIELDS(Component, items)

public:
    /// By presentation id; of two with one id, the later.
    const ItemPresentationInfo* FindByID(const std::string& id) const;
    /// The first in the list whose catalogue id it is.
    const ItemPresentationInfo* FindByStoreID(const std::string& id) const;
    /// Seconds until a timed id next starts (`afterStart`) or until its current or next run ends (`beforeEnd`).
    using OfferTimes = std::function<int(const std::string& timerId, DelayMode mode)>;

    /// The reminders of offers still on sale whose moment lies ahead, numbered across all of them.
    std::vector<NotificationDataset> GetNotificationData() const;
    std::vector<NotificationDataset> GetNotificationData(DateTime now, const OfferTimes& secondsUntil) const;

    /// Presentation id to record, built when the table is created.
    std::map<std::string, ItemPresentationInfo> itemDict;

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace vetora::Store
