#include "ui/popups/PopupOptions.h"

#include "engine/scene/Object.h"
#include "platform/services/Options.h"

namespace vetora {
namespace {

void SetShown(const Ref<Object>& object, bool show) {
    if (object)
        object->SetActive(show);
}

} // namespace

void PopupOptions::OnShow() {
    Popup::OnShow();
    UpdateButtons();
}

void PopupOptions::OnClick(const std::string& id) {
    if (id == "music_on")
        Options::SetMusic(true);
    else if (id == "music_off")
        Options::SetMusic(false);
    else if (id == "sound_on")
        Options::SetSound(true);
    else if (id == "sound_off")
        Options::SetSound(false);
    UpdateButtons();
}

void PopupOptions::UpdateButtons() {
    SetShown(btnMusicOn, !Options::playMusic);
    SetShown(btnMusicOff, Options::playMusic);
    SetShown(btnSoundOn, !Options::playSounds);
    SetShown(btnSoundOff, Options::playSounds);
}

} // namespace vetora
