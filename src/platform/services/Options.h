#pragma once

#include "engine/base/Event.h"

namespace vetora {

/// The player's two sound switches, which are kept in the preferences.
class Options {
public:
    static inline bool playMusic = false;
    static inline bool playSounds = false;

    static inline Event<bool> onPlayMusicChanged;
    static inline Event<bool> onPlaySoundsChanged;
    /// After either of the other two.
    static inline Event<> onSettingsChanged;

    /// Reads both switches; one that was never stored is on.
    static void Init();
    static void SetMusic(bool on);
    static void SetSound(bool on);
};

} // namespace vetora
