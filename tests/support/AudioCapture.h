#pragma once

#include "engine/audio/AudioOutput.h"

#include <vector>

namespace vetora {

/// Stands in for the loudspeaker while it lives, and keeps every voice that was started, in order.
class AudioCapture final : public AudioOutput {
public:
    struct Voice {
        std::shared_ptr<const Sound> sound;
        float offset = 0;
        VoiceSettings settings;
        bool stopped = false;
    };

    std::vector<Voice> voices;

    VoiceId Start(std::shared_ptr<const Sound> sound, float offset, const VoiceSettings& settings) override {
        voices.push_back({std::move(sound), offset, settings});
        return VoiceId{voices.size()};
    }
    void Change(VoiceId voice, const VoiceSettings& settings) override { At(voice).settings = settings; }
    void Stop(VoiceId voice) override { At(voice).stopped = true; }
    void SetSuspended(bool /*suspended*/) override {}

private:
    Voice& At(VoiceId voice) { return voices.at(static_cast<std::size_t>(voice) - 1); }
};

} // namespace vetora
