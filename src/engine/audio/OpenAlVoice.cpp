#include "engine/audio/OpenAlVoice.h"

#include "engine/audio/Sound.h"

#include <AL/al.h>

#include <stdexcept>

namespace vetora {

namespace {

/// A seventh of a second of stereo.
constexpr std::size_t chunkSamples = 12288;

ALint Ask(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

OpenAlVoice::OpenAlVoice(std::shared_ptr<const Sound> played, float offset, const VoiceSettings& initial)
    : sound(std::move(played)), reader(sound->Open()), settings(initial) {
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        throw std::runtime_error("too many sounds at once");
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    spareBuffers.assign(buffers.begin(), buffers.end());

    if (offset > 0)
        reader.Seek(offset);
    // One chunk lasts until the first feeding, so the caller's frame pays for no more.
    QueueChunk();
    Change(initial);
}

OpenAlVoice::~OpenAlVoice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void OpenAlVoice::Change(const VoiceSettings& changed) {
    settings = changed;
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    MatchPlayState();
}

void OpenAlVoice::Stop() {
    stopping = true;
    alSourcef(source, AL_GAIN, 0);
}

bool OpenAlVoice::Feed() {
    if (stopping)
        return --feedsUntilSilent > 0;

    // Asked first: a source that has run dry counts all its buffers as played, also those queued afterwards.
    const bool ranDry = Ask(source, AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = Ask(source, AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source, 1, &spareBuffers.emplace_back());
    if (ranDry)
        alSourceRewind(source);

    while (!spareBuffers.empty())
        if (!QueueChunk())
            break;
    MatchPlayState();
    return spareBuffers.size() < buffers.size();
}

bool OpenAlVoice::QueueChunk() {
    std::array<std::int16_t, chunkSamples> samples;
    const std::size_t count = reader.Read(samples, settings.loop);
    if (count == 0)
        return false;
    const ALuint buffer = spareBuffers.back();
    spareBuffers.pop_back();
    alBufferData(buffer, reader.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(std::int16_t)), reader.Rate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

void OpenAlVoice::MatchPlayState() {
    // A stopped source is left to `Feed`: playing it here would repeat the chunks that it has had.
    const ALint state = Ask(source, AL_SOURCE_STATE);
    if (settings.paused)
        alSourcePause(source);
    else if (state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(source);
}

} // namespace vetora
