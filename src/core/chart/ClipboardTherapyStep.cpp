#include "core/chart/ClipboardTherapyStep.h"

#include "engine/ui/Image.h"
#include "platform/toolkit/Helper.h"

namespace vetora {

void ClipboardTherapyStep::SetTherapy(TherapyID id, const Asset<Sprite>& icon, int coins) {
    Tools::Helper::TrySetSprite(image, icon);
    therapy = id;
    SetValue(coins);
}

void ClipboardTherapyStep::SetProgress(float progress) const {
    if (fillImage)
        fillImage->SetFillAmount(progress);
}

} // namespace vetora
