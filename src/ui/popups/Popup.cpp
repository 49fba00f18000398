/*
 * Fills a window's texts and pictures and switches its buttons. Init makes the buttons visible,
 * OnShow lets them be pressed, and OnClose blocks them again without hiding them.
 */
#include "ui/popups/Popup.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vetora {

void Popup::Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) {
    // Entries are matched by position up to the shorter list: with three text fields and one
    // string, the last two fields keep their text.
    for (std::size_t i = 0; i < texts.size() && i < newTexts.size(); ++i)
        if (texts[i] && !newTexts[i].empty())
            texts[i]->SetText(newTexts[i]);
    for (std::size_t i = 0; i < icons.size() && i < sprites.size(); ++i)
        if (icons[i] && sprites[i])
            icons[i]->SetSprite(sprites[i]);
    SetButtonActive(btnClose.Get(), true);
    SetButtonActive(btnYes.Get(), true);
    SetButtonActive(btnNo.Get(), true);
}

void Popup::OnShow() {
    EnableButton(btnClose.Get(), true);
    EnableButton(btnYes.Get(), true);
    EnableButton(btnNo.Get(), true);
}

void Popup::OnClose() {
    EnableButton(btnClose.Get(), false);
    EnableButton(btnYes.Get(), false);
    EnableButton(btnNo.Get(), false);
    // Silences the window's own sound, which could otherwise play on after closing.
    if (auto* audio = GetObject().Get<AudioSource>())
        audio->Stop();
}

void Popup::EnableButton(Button* btn, bool enabled) {
    if (btn)
        btn->SetInteractable(enabled);
}

void Popup::SetButtonActive(Button* btn, bool active) {
    if (btn)
        btn->GetObject().SetActive(active);
}

} // namespace vetora
