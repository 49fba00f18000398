/*
 * Plays voices on the system's default OpenAL device. Callers start, change and stop voices, while
 * a feeder thread wakes at a fixed interval, refills them and erases those that have finished.
 * Both sides reach the voice map under one mutex. Voices need a current context, so the order in
 * which members are built and destroyed matters.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/audio/OpenAlVoice.h"
#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace vetora {

namespace {

// Fifty feeds a second. A stopped voice goes at its third feed, so it has some 40 to 60
// milliseconds to fall silent.
constexpr std::chrono::milliseconds feedInterval(20);

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};
struct CloseContext {
    void operator()(ALCcontext* context) const {
        // A context has to be released before it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};
using Device = std::unique_ptr<ALCdevice, CloseDevice>;
using Context = std::unique_ptr<ALCcontext, CloseContext>;

/// A thread of its own feeds the voices, so that a long frame does not make them stutter.
class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(Device device, Context context) : device(std::move(device)), context(std::move(context)) {}

    VoiceId Start(std::shared_ptr<const Sound> sound, float offset, const VoiceSettings& settings) override {
        const std::scoped_lock lock(mutex);
        // Counting starts at 1, so no voice gets the value of `VoiceId::none`.
        const VoiceId id{++startedCount};
        try {
            // Built in place, since a voice can be neither copied nor moved. If its constructor
            // throws, the map stays as it was, and later calls with the returned id find nothing
            // and do nothing.
            voices.try_emplace(id, std::move(sound), offset, settings);
        } catch (const std::runtime_error& error) {
            Log::Warning("AudioOutput.Start: {}", error.what());
        }
        return id;
    }

    void Change(VoiceId voice, const VoiceSettings& settings) override {
        const std::scoped_lock lock(mutex);
        if (const auto found = voices.find(voice); found != voices.end())
            found->second.Change(settings);
    }

    void Stop(VoiceId voice) override {
        const std::scoped_lock lock(mutex);
        // This only begins the fade; the feeder erases the voice afterwards.
        if (const auto found = voices.find(voice); found != voices.end())
            found->second.Stop();
    }

    void SetSuspended(bool suspended) override {
        // Halts the device as a whole, so each voice keeps its own paused setting for when it
        // resumes.
        if (suspended)
            alcDevicePauseSOFT(device.get());
        else
            alcDeviceResumeSOFT(device.get());
    }

private:
    void FeedUntil(const std::stop_token& stop) {
        std::condition_variable_any timer;
        std::unique_lock lock(mutex);
        // The wait gives up the mutex, so callers get in between feeds. It returns true only once
        // a stop is requested, which also cuts the wait short.
        while (!timer.wait_for(lock, stop, feedInterval, [&] { return stop.stop_requested(); }))
            for (auto voice = voices.begin(); voice != voices.end();)
                voice = voice->second.Feed() ? std::next(voice) : voices.erase(voice);
    }

    // Members are destroyed from the last to the first: the feeder, then the voices, the context
    // and the device.
    Device device;
    Context context;
    std::mutex mutex;
    std::map<VoiceId, OpenAlVoice> voices;
    std::uint64_t startedCount = 0;
    // Declared last, so the thread starts when all it uses exists, and is stopped and joined
    // before any of that goes.
    std::jthread feeder{[this](const std::stop_token& stop) { FeedUntil(stop); }};
};

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open() {
    Device device(alcOpenDevice(nullptr));
    // If this fails, the early return still closes an opened device through its `Device` handle.
    Context context(device ? alcCreateContext(device.get(), nullptr) : nullptr);
    if (!context || !alcMakeContextCurrent(context.get())) {
        Log::Warning("No sound device could be opened, so the game is silent.");
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(std::move(device), std::move(context));
}

} // namespace vetora
