/*
 * Runs the stamp as two stages polled each frame: a set callback marks it as active, and the end
 * of a clip moves it on.
 */
#include "core/chart/ClipboardStamp.h"

#include "core/audio/SoundPlayer.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Object.h"

#include <utility>

namespace vetora {

void ClipboardStamp::Stamp(std::function<void()> onStamped) {
    callback = std::move(onStamped);
    stage = 0;
    if (animation)
        animation->Play(clipIn);
}

void ClipboardStamp::OnEnabled() {
    animation = GetObject().Get<ClipPlayer>();
    if (animation)
        animation->Play(clipHide);
}

void ClipboardStamp::OnFrame() {
    // Without a ClipPlayer nothing counts as playing, so the stages pass on successive frames and
    // the callback still comes.
    if (!callback || (animation && animation->IsPlaying()))
        return;
    if (stage == 0) {
        SoundPlayer::Play(SoundType::stamp);
        if (animation)
            animation->Play(clipOut);
        stage = 1;
        return;
    }
    // Emptied before the call, so that a new Stamp started from inside the callback keeps its own.
    std::function<void()> stamped = std::exchange(callback, nullptr);
    stamped();
}

} // namespace vetora
