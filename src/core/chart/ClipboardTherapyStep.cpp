/*
 * Fills a step of the chart with its therapy, icon and coins, and hands a press to the current
 * Clipboard, if there is one.
 */
#include "core/chart/ClipboardTherapyStep.h"

#include "core/chart/Clipboard.h"
#include "engine/ui/Image.h"
#include "platform/toolkit/Helper.h"

namespace vetora {

void ClipboardTherapyStep::SetTherapy(TherapyID id, const Asset<Sprite>& icon, int coins) {
    Tools::Helper::TrySetSprite(image, icon);
    therapy = id;
    // Also hides objValue again; 5 coins give the text "+5".
    SetValue(coins);
}

void ClipboardTherapyStep::SetProgress(float progress) const {
    if (fillImage)
        fillImage->SetFillAmount(progress);
}

void ClipboardTherapyStep::OnPressed() {
    if (Clipboard::instance)
        Clipboard::instance->OnStep(this);
}

} // namespace vetora
