#pragma once

#include "engine/animation/Tween.h"
#include "engine/base/Math.h"

namespace vetora {

/// Makes a marker bob up and down and pulse, for as long as it is on.
class AnimationIndicator final : public Component {
public:
    Vec3 startPosition{0, 2, -1.5F};
    Vec3 endPosition{0, 2.35F, -1.5F};
    Vec3 startScale{1, 0.95F, 1};
    Vec3 endScale{1, 1.05F, 1};

    VETORA_FIELDS(Component, startPosition, endPosition, startScale, endScale)

public:
    Ref<Tween> tweenMove;
    Ref<Tween> tweenScale;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Cancel();
};

/// Keeps its object facing a camera.
class Billboard final : public Component {
public:
    Ref<Object> cameraTransform;

    VETORA_FIELDS(Component, cameraTransform)

private:
    void OnLateFrame() override;
};

} // namespace vetora
