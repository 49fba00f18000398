/*
 * Connects the option buttons and the quality slider to the game's settings. OnShow resets the
 * window to its button page and hides the links that have no address. OnClick handles the buttons
 * by their id, and UpdateButtons redraws the switches and the slider from the current settings,
 * which are the only record of the state.
 */
#include "ui/popups/PopupOptions.h"

#include "core/audio/SoundPlayer.h"
#include "core/session/Game.h"
#include "device/Links.h"
#include "device/Settings.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "platform/services/Options.h"
#include "platform/toolkit/Helper.h"

#include <cmath>

namespace vetora {
namespace {

using Tools::Helper;

// Without a settings object the result is empty, which callers treat the same as an address that
// is not set.
std::string Setting(std::string_view key) {
    const device::Settings* settings = device::Settings::Find();
    return settings ? settings->Value(key) : std::string();
}

} // namespace

void PopupOptions::OnShow() {
    Helper::TrySetActive(objCredits, false);
    Helper::TrySetActive(objButtons, true);
    Helper::TrySetActive(btnContact, !Setting(supportAddressKey).empty());
    Helper::TrySetActive(btnPolicy, !PolicyAddress().empty());
    UpdateButtons();
    Popup::OnShow();
}

void PopupOptions::OnClick(const std::string& id) {
    if (id == "music_on") {
        Options::SetMusic(true);
        // The pair of buttons has to be redrawn after each change, or the button just pressed
        // would stay in place of its opposite.
        UpdateButtons();
    } else if (id == "music_off") {
        Options::SetMusic(false);
        UpdateButtons();
    } else if (id == "sound_on") {
        Options::SetSound(true);
        UpdateButtons();
    } else if (id == "sound_off") {
        Options::SetSound(false);
        UpdateButtons();
    } else if (id == "credits") {
        Helper::TrySetActive(objCredits, true);
        Helper::TrySetActive(objButtons, false);
    } else if (id == "buttons") {
        Helper::TrySetActive(objCredits, false);
        Helper::TrySetActive(objButtons, true);
    } else if (id == "contact") {
        if (const std::string address = Setting(supportAddressKey); !address.empty())
            device::Links::Get().Open("mailto:" + address);
    } else if (id == "policy") {
        if (const std::string address = PolicyAddress(); !address.empty())
            device::Links::Get().Open(address);
    }
    SoundPlayer::Click();
}

void PopupOptions::UpdateButtons() {
    Helper::TrySetActive(btnMusicOn, !Options::playMusic);
    Helper::TrySetActive(btnMusicOff, Options::playMusic);
    Helper::TrySetActive(btnSoundOn, !Options::playSounds);
    Helper::TrySetActive(btnSoundOff, Options::playSounds);
    // The inverse of the mapping in OnQualitySlider; both must change together. A level that is
    // neither medium nor high is shown at 0.
    if (qualitySlider)
        qualitySlider->SetValue(Game::quality == QualityLevel::medium ? 1.F
                                : Game::quality == QualityLevel::high ? 2.F
                                                                      : 0.F);
}

void PopupOptions::OnQualitySlider() {
    if (!qualitySlider)
        return;
    // The fraction is dropped, not rounded: 1.7 becomes 1 and selects medium. Positions other than
    // 1 and 2 select low.
    const auto position = static_cast<int>(std::trunc(qualitySlider->Value()));
    const QualityLevel level = position == 1   ? QualityLevel::medium
                               : position == 2 ? QualityLevel::high
                                               : QualityLevel::low;
    Game::SetQuality(level, true);
    SoundPlayer::Click();
}

/// In German where the game speaks German and a German page is set.
std::string PopupOptions::PolicyAddress() {
    // With no German page set, or with a locale such as "en", the general address is returned.
    // That one may be empty too, and then OnShow hides the button.
    std::string german = Setting(policyAddressGermanKey);
    if (!german.empty() && LocaManager::ActiveLocale().find("de") != std::string::npos)
        return german;
    return Setting(policyAddressKey);
}

} // namespace vetora
