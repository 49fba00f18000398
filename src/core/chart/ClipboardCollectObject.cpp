/*
 * Holds one reward's amount and its "+" text, keeps the label hidden until it is counted, and
 * plays the clip and sound for that moment.
 */
#include "core/chart/ClipboardCollectObject.h"

#include "core/audio/SoundPlayer.h"
#include "engine/animation/ClipPlayer.h"
#include "platform/toolkit/Helper.h"

namespace vetora {

void ClipboardCollectObject::SetValue(int newValue) {
    // An earlier run may have left the label visible.
    Tools::Helper::TrySetActive(objValue, false);
    Tools::Helper::TrySetText(txtValue, "+" + std::to_string(newValue));
    amount = newValue;
}

void ClipboardCollectObject::Play() {
    if (animation)
        animation->Play();
    SoundPlayer::Play(SoundType::reward);
}

void ClipboardCollectObject::OnCreated() {
    Tools::Helper::TrySetActive(objValue, false);
}

} // namespace vetora
