/*
 * Picks one of three faces from the show flag, the connection and the supply of videos, and
 * repeats the choice each frame, so a change shows without an event. A press arrives as the face
 * object or as its name; both ways meet in OnButton, which turns the face into a state for the
 * target.
 */
#include "core/chart/VideoButton.h"

#include "core/chart/IVideoTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "platform/services/OnlineTester.h"
#include "platform/toolkit/Helper.h"
#include "store/ads/AdManager.h"

namespace vetora {

void VideoButton::Show(bool visible) {
    show = visible;
    Refresh();
}

void VideoButton::OnButton(Object* obj) {
    IVideoTarget* videoTarget = target ? target->Get<IVideoTarget>() : nullptr;
    if (!videoTarget) {
        Log::Info("VideoButton.OnButton: {} has no component of type IVideoTarget!",
                  target ? target->Name() : std::string("null"));
        return;
    }
    VideoButtonState state = VideoButtonState::hide;
    // The state follows the pressed face, not a new check, so the target hears what the player
    // saw. The null test keeps a null press from matching an unset face.
    if (obj && obj == objVideoAvailable.Get())
        state = VideoButtonState::active;
    else if (obj && obj == objVideoNoVideo.Get())
        state = VideoButtonState::notAvailable;
    else if (obj && obj == objVideoOffline.Get())
        state = VideoButtonState::offline;
    else {
        Log::Info("VideoButton.OnButton: invalid object!");
        return;
    }
    videoTarget->OnVideoButton(state, param);
}

void VideoButton::OnFace(const std::string& face) {
    const Ref<Object>* pressed = face == "available" ? &objVideoAvailable
                                 : face == "offline" ? &objVideoOffline
                                 : face == "noVideo" ? &objVideoNoVideo
                                                     : nullptr;
    // An unknown name becomes null, which OnButton reports to no target.
    OnButton(pressed ? pressed->Get() : nullptr);
}

void VideoButton::Refresh() const {
    // Without this face the other two are left as they are.
    if (!objVideoAvailable)
        return;
    const bool online = OnlineTester::online();
    const bool available = AdManager::IsRewardedVideoAdAvailable();
    // Being offline outranks a video that is ready: then only the offline face shows.
    Tools::Helper::TrySetActive(objVideoAvailable, show && available && online);
    Tools::Helper::TrySetActive(objVideoOffline, show && !online);
    Tools::Helper::TrySetActive(objVideoNoVideo, show && !available && online);
}

} // namespace vetora
