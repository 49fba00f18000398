#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include <string>

namespace vetora::CrossPromotion {

/// One random banner from the cache, which opens its link straight away. Until a banner is cached it stays hidden
/// and asks again every frame.
class CrossPromoSingleBanner final : public Component {
public:
    /// Shown while a banner is loaded.
    Ref<Object> visibleObject;
    Ref<Image> imgBanner;

    VETORA_FIELDS(Component, visibleObject, imgBanner)

public:
    std::string link;
    /// The banner's name.
    std::string bannerID;
    bool bannerActive = false;
    bool loaded = false;

    void UpdateBanner();
    void OnClick();

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame() override;
};

} // namespace vetora::CrossPromotion
