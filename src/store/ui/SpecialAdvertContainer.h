#pragma once

#include "engine/scene/Component.h"
#include "store/ItemPresentationInfo.h"
#include "store/ui/SpecialAdvert.h"

#include <string>
#include <vector>

namespace vetora::StoreUI {

/// Drives the badges among its children from a presentation record.
class SpecialAdvertContainer : public Component {
public:
    /// Sets every badge: flags as the record says, the computed ones against its compare item, the countdown of a
    /// timed offer, and "new".
    void InitAdverts(const Store::ItemPresentationInfo& info, bool isNew);
    /// Fills a computed badge; false, with the badge hidden, when the two items cannot be compared.
    static bool SetAdvert(SpecialAdvert& advert, const std::string& itemId, const std::string& compareId);

    const std::vector<Ref<SpecialAdvert>>& adverts() const { return advertList; }

private:
    std::vector<Ref<SpecialAdvert>> advertList;
    bool initialized = false;
};

} // namespace vetora::StoreUI
