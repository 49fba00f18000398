// The save document with every record in it, as the device stores it: loaded by the menu's play button, played for a
// while, saved and left for the menu again.

#include "FuzzInput.h"
#include "RunningGame.h"
#include "core/session/Game.h"
#include "core/session/SaveDocument.h"
#include "device/Preferences.h"
#include "store/IngameStore.h"

using namespace vetora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    RunningGame& game = RunningGame::Get();
    auto& preferences = device::Preferences::Get();
    preferences.SetString(SaveDocument::savekeyData, std::string(AsText(data, size)));
    preferences.SetInt(SaveDocument::savekeyVersion, Game::savedataVersion);
    game.StartPlaying();
    game.Play(2);
    Require(Store::IngameStore::coins >= 0 && Store::IngameStore::diamonds >= 0);
    game.BackToMenu();
    return 0;
}
