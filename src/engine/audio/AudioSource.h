#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Sound.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace vetora {

/// Plays its clip and, over it, any number of one-shots, equally loud from anywhere in the scene. What it reports
/// follows the unscaled frame time alone and is the same with or without a sound device.
/// It plays only while it is running, and switching it off stops everything.
class AudioSource final : public Component {
public:
    const Asset<Sound>& Clip() const { return clip; }
    /// Stops the clip that was playing.
    void SetClip(Asset<Sound> newClip);

    bool Loops() const { return loop; }
    void SetLoop(bool on);
    float Volume() const { return volume; }
    /// From 0 to 1.
    void SetVolume(float newVolume);
    float Pitch() const { return pitch; }
    /// A factor on the speed: 2 is an octave higher and half as long.
    void SetPitch(float newPitch);

    /// Seconds into the clip.
    float Offset() const { return playing ? playing->position : startOffset; }
    /// Jumps there if the clip is under way, and else says where the next `Play` begins.
    void SetOffset(float seconds);

    /// Starts the clip anew, or goes on with it if it is paused.
    void Play();
    void PlayOneShot(const Asset<Sound>& sound, float volumeFactor = 1);
    /// These three reach the one-shots too.
    void Stop();
    void Pause();
    void Resume();

    /// The clip or a one-shot is under way and not paused.
    bool IsPlaying() const { return !paused && (playing || !oneShots.empty()); }

private:
    struct Playback {
        VoiceId voice = VoiceId::none;
        float length = 0;
        float position = 0;
        float volumeFactor = 1;
        bool isClip = false;
    };

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

    void StartClip(float offset);
    void StopClip();
    Playback Start(const Asset<Sound>& sound, Playback playback) const;
    VoiceSettings SettingsOf(const Playback& playback) const;
    void TellOutput() const;

    Asset<Sound> clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool playWhenEnabled = false;
    VETORA_FIELDS(Component, clip, loop, volume, pitch, playWhenEnabled)

    std::optional<Playback> playing;
    std::vector<Playback> oneShots;
    float startOffset = 0;
    bool paused = false;
};

} // namespace vetora
