#pragma once

#include "engine/scene/Component.h"

namespace vetora {

class Image;

VETORA_ENUM(EditorPlattform, undef, android, ios);

/// Fills its rectangle with a background: one square picture as wide as the rectangle, or in the `ios` manner a square
/// as high as it, between two side pieces. Each image needs a `Rect`.
class ScreenFitAndFill final : public Component {
public:
    /// The manner of a development run; players always get `android`.
    EditorPlattform editorPlattform = EditorPlattform::undef;
    Ref<Image> imgLeft;
    Ref<Image> imgCenterAndroid;
    Ref<Image> imgCenterIOS;
    Ref<Image> imgRight;

    void EnableImages(bool enable);

    VETORA_FIELDS(Component, editorPlattform, imgLeft, imgCenterAndroid, imgCenterIOS, imgRight)

    void OnStarted() override;

    EditorPlattform mode = EditorPlattform::undef;
};

} // namespace vetora
