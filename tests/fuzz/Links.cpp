// Links from outside: one that leads into the game, in the menu and during play, and one that the game would open.

#include "device/Links.h"

#include "FuzzInput.h"
#include "RunningGame.h"
#include "device/DeepLinks.h"
#include "engine/base/Strings.h"

#include <algorithm>

using namespace vetora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    const std::string link(AsText(data, size));
    RunningGame& game = RunningGame::Get();

    // Only a web or mail address in one piece may leave the game.
    if (device::Links::Get().Open(link)) {
        const std::string scheme = ToLower(link.substr(0, link.find(':')));
        Require((scheme == "http" || scheme == "https" || scheme == "mailto") &&
                std::ranges::none_of(link, [](unsigned char c) { return c <= ' ' || c == 0x7F; }));
    }

    auto& deepLinks = device::DeepLinks::Get();
    deepLinks.onLink.Raise(link);
    game.Play(2);
    game.BackToMenu();
    game.StartPlaying();
    game.Play(1);
    deepLinks.onLink.Raise(link);
    game.Play(2);
    game.BackToMenu();
    return 0;
}
