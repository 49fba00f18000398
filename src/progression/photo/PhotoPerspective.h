#pragma once

#include "engine/scene/Component.h"
#include "progression/photo/PhotoType.h"

namespace vetora {
class Camera;
}

namespace vetora::Photography {

/// A photo camera on a patient's model. Its own camera is only a pattern for the studio's, so it stays switched off.
class PhotoPerspective final : public Component {
public:
    PhotoPerspectiveType type = PhotoPerspectiveType::none;

    VETORA_FIELDS(Component, type)

public:
    /// Gives `cam` this pose, field of view and aspect, if `type` is `none` or this one and there is a pattern.
    bool ApplyCamSettings(Camera& cam, PhotoPerspectiveType wanted) const;
    bool Is(PhotoPerspectiveType other) const { return type == other; }

private:
    void OnCreated() override;
};

} // namespace vetora::Photography
