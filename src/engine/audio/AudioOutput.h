#pragma once

#include "engine/base/Service.h"

#include <cstdint>
#include <memory>

namespace vetora {

class Sound;

/// One playing of a sound. Ids are never used again, so that of a voice that has ended is harmless.
enum class VoiceId : std::uint64_t { none };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// The loudspeaker. Headless runs and machines without one have no such service. It is told what to play and never
/// asked, so it cannot change how the game goes. A voice that reaches its end goes away by itself.
class AudioOutput : public Service<AudioOutput> {
public:
    /// The system's default device; none, and a warning, if it cannot be opened.
    static std::unique_ptr<AudioOutput> Open();

    virtual ~AudioOutput() = default;

    virtual VoiceId Start(std::shared_ptr<const Sound> sound, float offset, const VoiceSettings& settings) = 0;
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Holds every voice where it is while the application is paused.
    virtual void SetSuspended(bool suspended) = 0;
};

} // namespace vetora
