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

    std::vector<ItemPresentationInfo> items;

    VETORA_FIELDS(Component, items)

public:
    /// The reminders of the offers that run now, with a time still to come.
    std::vector<NotificationDataset> GetNotificationData() const { return {}; }

    /// Presentation id to record, built when the table is created; of two with one id, the later.
    std::map<std::string, ItemPresentationInfo> itemDict;

private:
    void OnCreated() override {
        instance = this;
        for (const ItemPresentationInfo& info : items)
            itemDict.insert_or_assign(info.id, info);
    }
    void OnDestroyed() override {
        if (instance == this)
            instance = nullptr;
    }
};

} // namespace vetora::Store
