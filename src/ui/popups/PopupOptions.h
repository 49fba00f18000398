#pragma once

#include "ui/popups/Popup.h"

#include <string>

namespace vetora {

/// The options window: music and sound on or off. Of each pair of buttons the one that changes the setting shows.
class PopupOptions final : public Popup {
public:
    Ref<Object> btnMusicOn;
    Ref<Object> btnMusicOff;
    Ref<Object> btnSoundOn;
    Ref<Object> btnSoundOff;

    VETORA_FIELDS(Popup, btnMusicOn, btnMusicOff, btnSoundOn, btnSoundOff)

public:
    void OnShow() override;
    /// "music_on", "music_off", "sound_on" and "sound_off".
    void OnClick(const std::string& id);
    void UpdateButtons();
};

} // namespace vetora
