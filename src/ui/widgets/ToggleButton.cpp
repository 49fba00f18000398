/*
 * Shows one of two buttons for the current state; Toggle plays the click, flips the state and then
 * reports it.
 */
#include "ui/widgets/ToggleButton.h"

#include "core/audio/SoundPlayer.h"
#include "engine/scene/Object.h"

namespace vetora {

void ToggleButton::SetChecked(bool checked) {
    check = checked;
    if (btnChecked)
        btnChecked->SetActive(check);
    if (btnUnchecked)
        btnUnchecked->SetActive(!check);
}

void ToggleButton::Toggle() {
    SoundPlayer::Click();
    SetChecked(!check);
    onClick(check);
}

} // namespace vetora
