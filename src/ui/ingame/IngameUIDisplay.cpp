/*
 * Opens the store on the coin or the diamond view through the UIManager singleton and plays the
 * button sound.
 */
#include "ui/ingame/IngameUIDisplay.h"

#include "core/audio/SoundPlayer.h"
#include "ui/screens/UIManager.h"

namespace vetora {

void IngameUIDisplay::OnCoins() {
    if (UIManager::instance)
        UIManager::instance->ShowStore(Store::CurrencyType::coins);
    // Outside the check, so the sound plays even with no UIManager.
    SoundPlayer::Play(SoundType::button);
}

void IngameUIDisplay::OnDiamonds() {
    if (UIManager::instance)
        UIManager::instance->ShowStore(Store::CurrencyType::diamonds);
    SoundPlayer::Play(SoundType::button);
}

} // namespace vetora
