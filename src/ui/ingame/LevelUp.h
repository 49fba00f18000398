#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vetora {

/// The banner of a new level. It pays the level's reward a moment later, when the banner has had its say; a session
/// that stops before then leaves the reward to the offer of missed rewards at the next load.
class LevelUp final : public Component {
public:
    /// Seconds from the banner to the reward.
    float delayDiamond = 1;
    Ref<Text> txtLevel;
    /// Where the reward icons set off.
    Ref<Object> rewardOrigin;

    VETORA_FIELDS(Component, delayDiamond, txtLevel, rewardOrigin)

public:
    /// Seconds until the reward; -1 while idle.
    float counter = -1;

    void OnLevelUp(int level);

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<ClipPlayer> animation;
    Ref<AudioSource> audio;
    /// From the end of a session to the start of the next.
    bool stopping = false;
};

} // namespace vetora
