/*
 * Keeps its own clock for the clip and the one-shots, and passes changes on to the sound device if
 * there is one. `Start` makes a record of each playing and asks the device for a voice; `OnFrame`
 * moves the records on and drops those that are over. Setters change a field and then call
 * `TellOutput`, which sends fresh settings to the voices still on record.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vetora {

namespace {

// Above zero, because at pitch 0 the positions would stand still and nothing would ever end.
constexpr float lowestPitch = 0.01F;

void StopVoice(VoiceId voice) {
    if (AudioOutput* output = AudioOutput::Find())
        output->Stop(voice);
}

} // namespace

void AudioSource::SetClip(Asset<Sound> newClip) {
    StopClip();
    clip = std::move(newClip);
}

void AudioSource::SetLoop(bool on) {
    loop = on;
    TellOutput();
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.F, 1.F);
    TellOutput();
}

void AudioSource::SetPitch(float newPitch) {
    pitch = std::max(newPitch, lowestPitch);
    TellOutput();
}

void AudioSource::SetOffset(float seconds) {
    startOffset = std::max(seconds, 0.F);
    // A clip under way is started again at the new place, and stays paused if it was. The exchange
    // leaves 0 behind, so the offset serves for one start only.
    if (playing)
        StartClip(std::exchange(startOffset, 0.F));
}

void AudioSource::Play() {
    if (!IsRunning() || !clip)
        return;
    // Only a paused clip skips this and merely goes on. If just one-shots were paused, the clip
    // starts here and they resume with it below.
    if (!paused || !playing)
        StartClip(std::exchange(startOffset, 0.F));
    Resume();
}

void AudioSource::PlayOneShot(const Asset<Sound>& sound, float volumeFactor) {
    // While the source is paused, a one-shot starts paused too and waits for `Resume`.
    if (IsRunning() && sound)
        oneShots.push_back(Start(sound, {.volumeFactor = volumeFactor}));
}

void AudioSource::Stop() {
    StopClip();
    for (const Playback& oneShot : oneShots)
        StopVoice(oneShot.voice);
    oneShots.clear();
    paused = false;
}

void AudioSource::Pause() {
    // An idle source does not become paused, or a later one-shot would start silent.
    paused = paused || IsPlaying();
    TellOutput();
}

void AudioSource::Resume() {
    paused = false;
    TellOutput();
}

void AudioSource::OnEnabled() {
    if (playWhenEnabled)
        Play();
}

// A voice whose time is up is forgotten but not stopped, since after a long frame the device may still be at it.
void AudioSource::OnFrame() {
    if (!IsPlaying())
        return;
    // At pitch 2, a frame of 0.02 seconds moves the sound on by 0.04.
    const float step = Time::UnscaledDelta() * pitch;

    for (Playback& oneShot : oneShots)
        oneShot.position += step;
    std::erase_if(oneShots, [](const Playback& oneShot) { return oneShot.position >= oneShot.length; });

    if (!playing)
        return;
    playing->position += step;
    if (loop)
        playing->position = std::fmod(playing->position, playing->length);
    else if (playing->position >= playing->length)
        playing.reset();
}

void AudioSource::StartClip(float offset) {
    StopClip();
    // When looping, an offset of 7 in a clip of 3 seconds wraps to 1. Otherwise an offset at or
    // past the end leaves nothing playing.
    if (loop)
        offset = std::fmod(offset, clip->Length());
    if (offset < clip->Length())
        playing = Start(clip, {.position = offset, .isClip = true});
}

void AudioSource::StopClip() {
    if (playing)
        StopVoice(playing->voice);
    playing.reset();
}

AudioSource::Playback AudioSource::Start(const Asset<Sound>& sound, Playback playback) const {
    playback.length = sound->Length();
    // Without a device the voice stays `none`, but the record still runs for its full length.
    if (AudioOutput* output = AudioOutput::Find())
        playback.voice = output->Start(sound.Share(), playback.position, SettingsOf(playback));
    return playback;
}

VoiceSettings AudioSource::SettingsOf(const Playback& playback) const {
    // `loop` holds for the clip alone, so one-shots end even on a looping source.
    return {volume * playback.volumeFactor, pitch, loop && playback.isClip, paused};
}

void AudioSource::TellOutput() const {
    AudioOutput* output = AudioOutput::Find();
    if (!output)
        return;
    if (playing)
        output->Change(playing->voice, SettingsOf(*playing));
    for (const Playback& oneShot : oneShots)
        output->Change(oneShot.voice, SettingsOf(oneShot));
}

} // namespace vetora
