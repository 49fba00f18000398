#pragma once

#include "core/audio/MusicType.h"
#include "engine/audio/Sound.h"
#include "engine/base/Fields.h"
#include "engine/content/Asset.h"

namespace vetora {

class AudioSource;
class Object;

/// One looping track. It has a source from when it is played until it has faded out.
struct MusicInfo {
    MusicType type = MusicType::none;
    Asset<Sound> sound;
    float volume = 1;
    /// Obeys the music option; otherwise the sounds option.
    bool music = true;
    VETORA_RECORD(MusicInfo, type, sound, volume, music)

    bool play = false;
    Ref<AudioSource> source;

    /// A track that still has its source only turns its fade round. Without `start` a new source waits in silence.
    void Play(const Object& sourceTemplate, bool fade, bool start);

    /// How far it has faded in, from 0 to 1.
    float Progress() const { return progress; }
    void SetProgress(float newProgress);
    bool FadeActive() const { return play ? progress < 1 : static_cast<bool>(source); }

private:
    float progress = 0;
};

} // namespace vetora
