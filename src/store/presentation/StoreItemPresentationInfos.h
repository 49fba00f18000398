#pragma once

#include "engine/base/Ref.h"
#include "store/presentation/ItemPresentationInfo.h"

#include <map>
#include <string>

namespace vetora {

/// The store's table of presentations. Until the store exists it is empty.
class StoreItemPresentationInfos : public Trackable {
public:
    static inline Ref<StoreItemPresentationInfos> instance;

    std::map<std::string, ItemPresentationInfo> itemDict;
};

} // namespace vetora
