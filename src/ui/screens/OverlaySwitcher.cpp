/*
 * Runs the overlay from covering the screen to uncovering it. Switch stores the callback, turns on
 * the picture of the wanted type and shows the group; the rest follows from the animator's events.
 * Once it is visible, the callback runs with false and the hiding starts; as it leaves, the
 * pictures go off and the callback runs with true.
 */
#include "ui/screens/OverlaySwitcher.h"

#include "engine/scene/Object.h"

#include <utility>

namespace vetora {

void OverlaySwitcher::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
}

void OverlaySwitcher::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void OverlaySwitcher::Switch(OverlayType type, std::function<void(bool)> callbackOnOverlaySwitched) {
    if (!instance)
        return;
    instance->callback = std::move(callbackOnOverlaySwitched);
    instance->ShowPictures(&type);
    instance->Show(true, UIStateID::undef, UIStateID::undef, false);
}

void OverlaySwitcher::OnAnimEvent(UIAnimEventType type) {
    UIGroup::OnAnimEvent(type);
    if (type == UIAnimEventType::visible) {
        if (callback)
            callback(false);
        // Hiding starts as soon as the callback returns, so work that must stay covered has to be
        // done within that call.
        SetAnimatorBool("show", false);
    } else if (type == UIAnimEventType::leftHide || type == UIAnimEventType::hidden) {
        // Cleared before the call, so that an overlay which the callback starts keeps its own.
        const auto called = std::exchange(callback, nullptr);
        ShowPictures(nullptr);
        if (called)
            called(true);
    }
}

void OverlaySwitcher::Init() {
    UIGroup::Init();
    Reset();
}

void OverlaySwitcher::Reset() {
    ShowPictures(nullptr);
    UIGroup::Reset();
}

// Null switches all pictures off.
void OverlaySwitcher::ShowPictures(const OverlayType* type) const {
    for (const OverlayPicture& picture : variations)
        if (picture.obj)
            picture.obj->SetActive(type && picture.type == *type);
}

} // namespace vetora
