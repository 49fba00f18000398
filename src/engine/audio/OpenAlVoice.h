#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/VorbisReader.h"

#include <array>
#include <vector>

namespace vetora {

/// Streams one sound through an OpenAL source. It needs a current context for as long as it lives.
class OpenAlVoice {
public:
    /// Throws if the sound is damaged or the device has no source left.
    OpenAlVoice(std::shared_ptr<const Sound> played, float offset, const VoiceSettings& initial);
    ~OpenAlVoice();
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void Change(const VoiceSettings& changed);
    /// Fades out over a moment, because a wave that is cut off clicks.
    void Stop();
    /// To be called some fifty times a second. False when the voice has been heard to its end.
    bool Feed();

private:
    bool QueueChunk();
    void MatchPlayState();

    std::shared_ptr<const Sound> sound;
    VorbisReader reader;
    VoiceSettings settings;
    unsigned source = 0;
    std::array<unsigned, 4> buffers{};
    std::vector<unsigned> spareBuffers;
    bool stopping = false;
    int feedsUntilSilent = 3;
};

} // namespace vetora
