#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include <string>

namespace vetora::CrossPromotion {

/// One banner of the list. Its button hands the tap to the list above it.
class CrossPromoBanner final : public Component {
public:
    Ref<Image> imgBg;
    /// Shows the banner's picture.
    Ref<Image> imgBanner;
    std::string link;

    VETORA_FIELDS(Component, imgBg, imgBanner, link)

public:
    void OnTapped();
};

} // namespace vetora::CrossPromotion
