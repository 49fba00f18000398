#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace vetora::Store {

/// Whether an offer's reminder counts from the start of its run or back from its end.
VETORA_ENUM(DelayMode, afterStart, beforeEnd);

/// A reminder of a timed offer.
struct OfferNotificationInfo {
    std::string id;
    std::string locaTitle;
    std::string locaText;
    int hoursDelay = 0;
    DelayMode delayMode = DelayMode::afterStart;
    VETORA_RECORD(OfferNotificationInfo, id, locaTitle, locaText, hoursDelay, delayMode)
};

/// The sparkle that an entry shows.
VETORA_ENUM(SpecialFX, none, someGlitter, lotOfGlitter, insaneGlitter, brenokGlitter);

/// How the store presents one of its items: title, picture, the timer that limits its offer, its badges and its
/// glitter.
struct ItemPresentationInfo {
    std::string id;
    Asset<Sprite> icon;
    std::string locaId;
    std::string locaDescId;
    /// The machine that an animal plays in its preview.
    std::string previewControllerName;
    /// The presentation set that shows it.
    std::string studioSet = "set01";
    int variationInPurchasePopup = 0;
    bool requestPopup = true;
    /// The store screen leaves it out once the player owns the most there may be.
    bool hideIfPurchased = true;
    /// A timed id that limits the offer; empty for none.
    std::string timerId;
    std::vector<OfferNotificationInfo> notificationInfos;
    bool temporary = false;
    bool hot = false;
    bool bestPrice = false;
    bool popular = false;
    bool megaDeal = false;
    bool sale = false;
    bool bestSeller = false;
    bool singleOffer = false;
    bool comparePrice = false;
    bool discountAmount = false;
    bool discountPercentage = false;
    bool bonusAmount = false;
    bool bonusPercentage = false;
    /// The catalogue entry that the computed badges compare with.
    std::string itemIdToCompareItem;
    /// Never counts as new.
    bool alwaysKnown = false;
    SpecialFX specialFX = SpecialFX::none;
    /// The catalogue id; empty when it equals `id`.
    std::string storeId;
    VETORA_RECORD(ItemPresentationInfo, id, icon, locaId, locaDescId, previewControllerName, studioSet,
                  variationInPurchasePopup, requestPopup, hideIfPurchased, timerId, notificationInfos, temporary, hot,
                  bestPrice, popular, megaDeal, sale, bestSeller, singleOffer, comparePrice, discountAmount,
                  discountPercentage, bonusAmount, bonusPercentage, itemIdToCompareItem, alwaysKnown, specialFX,
                  storeId)

    /// The catalogue id, which is the presentation id unless another is given.
    const std::string& GetStoreId() const { return storeId.empty() ? id : storeId; }
};

} // namespace vetora::Store
