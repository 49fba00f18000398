/*
 * Keeps the badge in step with the count and passes clicks up to the bar. After Remove, OnFrame
 * waits for the clip to end and then tells the bar to destroy the button.
 */
#include "progression/events/EventButton.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Object.h"
#include "platform/toolkit/Notifier.h"
#include "progression/events/EventButtons.h"

namespace vetora {

void EventButton::Init(EventButtons& parent, int newCount) {
    buttonParent = &parent;
    SetCounter(newCount);
}

void EventButton::SetCounter(int newCount) {
    count = newCount;
    if (notifier)
        notifier->SetValue(count);
}

void EventButton::Remove() {
    if (ClipPlayer* player = GetObject().Get<ClipPlayer>(); player && !removeClipName.empty())
        player->Play(removeClipName);
    remove = true;
}

void EventButton::OnClick() {
    if (buttonParent && !remove)
        buttonParent->OnButton(*this);
}

void EventButton::OnFrame() {
    if (!remove || !buttonParent)
        return;
    const ClipPlayer* player = GetObject().Get<ClipPlayer>();
    // Without a player or a playing clip, the button goes at its first frame after Remove.
    if (!player || !player->IsPlaying())
        buttonParent->OnRemoveAniDone(*this);
}

} // namespace vetora
