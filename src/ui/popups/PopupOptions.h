#pragma once

#include "engine/ui/Slider.h"
#include "ui/popups/Popup.h"

#include <string>

namespace vetora {

/// The options window: music and sound on or off, the picture quality, the credits, and the ways to reach us. Of each
/// pair of switch buttons the one that changes the setting shows. It always opens on its page of buttons.
class PopupOptions final : public Popup {
public:
    Ref<Object> btnMusicOn;
    Ref<Object> btnMusicOff;
    Ref<Object> btnSoundOn;
    Ref<Object> btnSoundOff;
    /// 0 low, 1 medium, 2 high.
    Ref<Slider> qualitySlider;
    Ref<Object> objCredits;
    Ref<Object> objButtons;
    /// Shown only while their addresses are set.
    Ref<Object> btnContact;
    Ref<Object> btnPolicy;

    VETORA_FIELDS(Popup, btnMusicOn, btnMusicOff, btnSoundOn, btnSoundOff, qualitySlider, objCredits, objButtons,
                  btnContact, btnPolicy)

public:
    /// The settings that hold the addresses; see docs/device.md.
    static constexpr std::string_view supportAddressKey = "support_address";
    static constexpr std::string_view policyAddressKey = "privacy_policy_address";
    static constexpr std::string_view policyAddressGermanKey = "privacy_policy_address_de";

    void OnShow() override;
    /// "music_on", "music_off", "sound_on", "sound_off", "credits", "buttons", "contact" and "policy".
    void OnClick(const std::string& id);
    void UpdateButtons();
    void OnQualitySlider();

private:
    static std::string PolicyAddress();
};

} // namespace vetora
