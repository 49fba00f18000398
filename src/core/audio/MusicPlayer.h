#pragma once

#include "core/audio/MusicInfo.h"
#include "engine/scene/Link.h"
#include "engine/scene/Object.h"

namespace vetora {

/// Keeps one looping track for each `MusicType` and fades them in and out.
class MusicPlayer final : public Component {
public:
    static inline Ref<MusicPlayer> instance;

    /// `exclusive` ends all other tracks: with a fade if `fadeIn`, else at once.
    static void Play(MusicType type, bool fadeIn, bool exclusive);

    /// Pauses or resumes every track that has a source.
    void Pause(bool pauseSounds, bool pauseMusic);
    MusicInfo* GetInfo(MusicType type);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void PlayTrack(MusicType type, bool fadeIn, bool exclusive);
    void OnSettingsChanged();

    std::vector<MusicInfo> sounds;
    float timeFadeIn = 1;
    float timeFadeOut = 1;
    /// Each track's source is a copy of this object.
    Ref<Object> sourceTemplate;
    VETORA_FIELDS(Component, sounds, timeFadeIn, timeFadeOut, sourceTemplate)

    /// A track that stands here twice fades twice as fast, as one that is played exclusively does.
    std::vector<MusicInfo*> fadingSounds;
};

} // namespace vetora
