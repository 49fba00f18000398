/*
 * Starts, fades and pauses the looping tracks. A static Play goes to the single instance, whose
 * PlayTrack marks tracks as wanted or not and lists them in `fadingSounds`; OnFrame then moves
 * each listed track until its fade is done. That list points into `sounds`, so `sounds` must not
 * be resized while tracks are fading.
 */
#include "core/audio/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "platform/services/Options.h"

#include <algorithm>

namespace vetora {

namespace {

float FadeStep(float fadeTime) {
    // A frame of 0.02 seconds in a fade of 2 moves it by 0.01. A time of 0 gives the whole range,
    // so the fade ends in one frame.
    return fadeTime > 0 ? Time::Delta() / fadeTime : 1;
}

} // namespace

void MusicPlayer::Play(MusicType type, bool fadeIn, bool exclusive) {
    if (instance)
        instance->PlayTrack(type, fadeIn, exclusive);
}

// Resuming also starts a track that was played while its option was off: its source exists but has
// been waiting in silence.
void MusicPlayer::Pause(bool pauseSounds, bool pauseMusic) {
    for (const MusicInfo& track : sounds) {
        if (!track.source)
            continue;
        if (track.music ? pauseMusic : pauseSounds)
            track.source->Pause();
        else if (!track.source->IsPlaying())
            track.source->Play();
    }
}

MusicInfo* MusicPlayer::GetInfo(MusicType type) {
    if (const auto found = std::ranges::find(sounds, type, &MusicInfo::type); found != sounds.end())
        return &*found;
    if (type != MusicType::none)
        Log::Error("MusicPlayer.GetClip: sound of type {} not found!", NameOf(type));
    return nullptr;
}

void MusicPlayer::OnCreated() {
    if (sourceTemplate)
        sourceTemplate->SetActive(false);
    else
        Log::Error("MusicPlayer: missing prefab!");

    if (instance)
        Log::Error("MusicPlayer: already instantiated!");
    else
        instance = this;
}

void MusicPlayer::OnStarted() {
    Options::onSettingsChanged.Join(this, &MusicPlayer::OnSettingsChanged);
}

void MusicPlayer::OnFrame() {
    // Runs backwards because erasing an entry shifts only those behind it, which have had their
    // turn.
    for (std::ptrdiff_t i = std::ssize(fadingSounds) - 1; i >= 0; --i) {
        MusicInfo& track = *fadingSounds[i];
        track.SetProgress(track.Progress() + (track.play ? FadeStep(timeFadeIn) : -FadeStep(timeFadeOut)));
        if (!track.FadeActive())
            fadingSounds.erase(fadingSounds.begin() + i);
    }
}

void MusicPlayer::PlayTrack(MusicType type, bool fadeIn, bool exclusive) {
    if (exclusive) {
        for (MusicInfo& track : sounds) {
            // The requested track is ended here too. With a fade its source survives and Play
            // below turns it round from its present volume; without one the source is destroyed
            // and the track begins anew on another.
            track.play = false;
            if (!fadeIn)
                track.SetProgress(0);
            fadingSounds.push_back(&track);
        }
    }

    // An exclusive call has ended the other tracks by now, even if the requested type turns out to
    // have none.
    MusicInfo* track = GetInfo(type);
    if (!track) {
        Log::Error("SoundPlayer.Play: sound not found - {}", NameOf(type));
        return;
    }
    // Without a source to copy the track stays silent; the missing template was reported when the player was made.
    if (!sourceTemplate)
        return;
    track->Play(*sourceTemplate, fadeIn, track->music ? Options::playMusic : Options::playSounds);
    fadingSounds.push_back(track);
}

void MusicPlayer::OnSettingsChanged() {
    Pause(!Options::playSounds, !Options::playMusic);
}

} // namespace vetora
