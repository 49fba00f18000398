#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vetora {

class Clip;
class Sound;

/// Gives a patient the voice of what it is doing: the sound named like the clip it shows, from the clip's start.
class AnimalSoundPlayer final : public Component {
public:
    std::vector<Asset<Sound>> clips;

    VETORA_FIELDS(Component, clips)

public:
    void Play(const Clip* clip, bool looped);

private:
    void OnStarted() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    Ref<AudioSource> audioSource;
    Ref<Animator> ani;
    const Clip* lastClip = nullptr;
    float lastTime = 0;
};

} // namespace vetora
