/*
 * Makes a track's audio source from a template when it is played and destroys it when its fade out
 * reaches 0. Play and the fade both set the volume through SetProgress.
 */
#include "core/audio/MusicInfo.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace vetora {

void MusicInfo::Play(const Object& sourceTemplate, bool fade, bool start) {
    play = true;
    if (source)
        return;

    Object& copy = sourceTemplate.Clone(sourceTemplate.Parent());
    copy.SetName(NameOf(type));
    copy.SetActive(true);
    source = &copy.Require<AudioSource>();
    source->SetClip(sound);
    source->SetLoop(true);
    SetProgress(fade ? 0 : 1);
    if (start)
        source->Play();
}

void MusicInfo::SetProgress(float newProgress) {
    progress = std::clamp(newProgress, 0.F, 1.F);
    if (!source)
        return;
    source->SetVolume(progress * volume);
    // A track that begins to fade in also stands at 0; `play`, set first in Play, keeps its new
    // source alive.
    if (!play && progress <= 0) {
        source->GetObject().Destroy();
        source = nullptr;
    }
}

} // namespace vetora
