#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/text/Font.h"
#include "store/crosspromo/CrossPromo.h"

namespace vetora::CrossPromotion {

/// Starts the module with fixed options, for trying it out in a scene of its own.
class CrossPromoExample final : public Component {
public:
    Ref<CrossPromo> crossPromo;
    Asset<Font> fontNormal;
    Asset<Font> fontBold;
    Asset<Font> fontCounter;

    VETORA_FIELDS(Component, crossPromo, fontNormal, fontBold, fontCounter)

private:
    void OnStarted() override;
};

} // namespace vetora::CrossPromotion
