#pragma once

#include "core/chart/VideoButtonState.h"
#include "engine/scene/Component.h"

#include <string>

namespace vetora {

/// A button that offers a rewarded video. Of its three faces it shows the one that fits: a video can be watched, the
/// device is offline, or no video is to be had; while it is not to be shown, none. A press goes to the `IVideoTarget`
/// on `target`, with the state of the face and `param`.
class VideoButton final : public Component {
public:
    Ref<Object> target;
    std::string param;
    Ref<Object> objVideoAvailable;
    Ref<Object> objVideoOffline;
    Ref<Object> objVideoNoVideo;
    bool show = false;

    VETORA_FIELDS(Component, target, param, objVideoAvailable, objVideoOffline, objVideoNoVideo, show)

public:
    void Show(bool visible);
    /// Bound to the three faces, each handing itself in.
    void OnButton(Object* obj);
    /// The same, for content, by the face's name: "available", "offline" or "noVideo".
    void OnFace(const std::string& face);

private:
    void OnFrame() override { Refresh(); }
    void Refresh() const;
};

} // namespace vetora
