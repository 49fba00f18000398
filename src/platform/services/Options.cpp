/*
 * Keeps each switch in a static flag and in the preferences as 1 or 0.
 */
#include "platform/services/Options.h"

#include "device/Preferences.h"

namespace vetora {
namespace {

constexpr std::string_view musicKey = "playMusic";
constexpr std::string_view soundsKey = "playSounds";

} // namespace

// Raises no event, so listeners have to read the flags themselves after it.
void Options::Init() {
    playMusic = device::Preferences::Get().GetInt(musicKey, 1) != 0;
    playSounds = device::Preferences::Get().GetInt(soundsKey, 1) != 0;
}

void Options::SetMusic(bool on) {
    // Set and stored before the events, so listeners find the new value.
    playMusic = on;
    device::Preferences::Get().SetInt(musicKey, on ? 1 : 0);
    onPlayMusicChanged.Raise(playMusic);
    onSettingsChanged.Raise();
}

void Options::SetSound(bool on) {
    playSounds = on;
    device::Preferences::Get().SetInt(soundsKey, on ? 1 : 0);
    onPlaySoundsChanged.Raise(playSounds);
    onSettingsChanged.Raise();
}

} // namespace vetora
