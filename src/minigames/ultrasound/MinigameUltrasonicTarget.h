#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace vetora {

/// One moving ultrasound picture: the image on its object shows its frames one after the other while it plays, and
/// goes on where it stopped.
class MinigameUltrasonicTarget final : public Component {
public:
    std::vector<Asset<Sprite>> frameSprites;
    float fps = 30;

    VETORA_FIELDS(Component, frameSprites, fps)

public:
    /// Seconds into the current frame.
    float time = 0;
    /// Frames shown so far.
    int frame = 0;
    bool play = false;

private:
    void CheckContent() const override;
    void OnFrame() override;
};

} // namespace vetora
