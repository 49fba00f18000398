/*
 * Growth runs as a pulse in OnFrame, which enables and disables itself through SetValue and its
 * own end; an equal or smaller target is shown at once.
 */
#include "ui/widgets/AnimatedValue.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

#include <limits>

namespace vetora {

void AnimatedValue::OnCreated() {
    audio = GetObject().Get<AudioSource>();
    SetEnabled(false);
}

void AnimatedValue::SetValue(int target) {
    if (target > newValue) {
        newValue = target;
        encrease = true;
        SetEnabled(true);
        return;
    }
    newValue = target;
    Show(target);
}

void AnimatedValue::Show(int number) {
    shown = number;
    if (txtValue)
        txtValue->SetText(std::to_string(number));
}

void AnimatedValue::OnFrame() {
    if (encrease) {
        // At the default speeds the rise takes 1/8 second and the fall 1/4.
        counter += speedEncrease * Time::Delta();
        if (counter > 1) {
            encrease = false;
            counter = 1;
            if (audio && !audio->IsPlaying())
                audio->Play();
            Show(newValue);
        }
    } else {
        counter -= speedDecrease * Time::Delta();
        if (counter <= 0) {
            SetEnabled(false);
            counter = 0;
        }
    }
    // With the default factor of 1.8, a counter of 0.5 gives a height of 1.4.
    GetObject().SetLocalScale({1, 1 + Clamp01(counter) * (factorEncrease - 1), 1});
}

} // namespace vetora
