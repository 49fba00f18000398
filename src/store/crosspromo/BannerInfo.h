#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <string>

namespace vetora::CrossPromotion {

/// A banner that the module knows of.
struct BannerInfo {
    /// The picture's file name, taken from its address; the banner's key.
    std::string name;
    std::string originalURL;
    std::int64_t version = 0;
    /// Opened on a tap.
    std::string link;
    /// The line of the list that it came from, by which the banners are sorted.
    int index = 0;
    bool isNew = false;

    static bool Compare(const BannerInfo& a, const BannerInfo& b) { return a.index < b.index; }
};

/// A banner as the screens get it.
struct BannerData {
    Asset<Sprite> sprite;
    std::string name;
    std::string link;
    bool isNew = false;
};

} // namespace vetora::CrossPromotion
