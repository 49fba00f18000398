/*
 * Turns the arguments into settings, builds the Program from them and lets MainLoop drive it
 * through two callbacks, one for a step and one for a pause.
 */
#include "app/CommandLine.h"
#include "app/Program.h"
#include "engine/base/Log.h"
#include "engine/runtime/MainLoop.h"

#include <random>

using namespace vetora;

namespace {

constexpr std::string_view usage = R"(usage: vetora [OPTION]... [LINK]
  --data-dir DIR   keep saved games and settings in DIR instead of $XDG_DATA_HOME/vetora
  --fullscreen     fill the display
  --verbose        also log information
  --development    run in development mode
  --help           show this
  LINK             a link that opens the game at one of its pages
)";

Program::Settings SettingsFrom(const CommandLine& arguments) {
    if (arguments.Others().size() > 1)
        throw UsageError("there can be only one link");
    Program::Settings settings;
    settings.device.dataFolder = arguments.Get("--data-dir");
    if (!arguments.Others().empty())
        settings.device.launchLink = arguments.Others().front();
    settings.engine.window.fullscreen = arguments.Has("--fullscreen");
    settings.engine.development = arguments.Has("--development");
    settings.engine.audible = true;
    settings.engine.seed = std::random_device()();
    return settings;
}

} // namespace

// The try covers the building of Program too. UsageError derives from std::runtime_error, so its
// handler has to come first; otherwise a wrong option would return 1 without the usage text
// instead of 2 with it.
int main(int argc, char** argv) try {
    const CommandLine arguments(argc, argv, {"--data-dir"}, {"--fullscreen", "--verbose", "--development", "--help"});
    // Help wins over a surplus of links, which SettingsFrom counts later, but not over an unknown
    // option, which has thrown by now.
    if (arguments.Has("--help")) {
        fmt::print("{}", usage);
        return 0;
    }
    Log::ShowInformation(arguments.Has("--verbose"));

    MainLoop::CatchSignals();
    Program program(SettingsFrom(arguments));
    MainLoop(program.GetEngine(),
             {[&](float seconds) { program.Step(seconds); }, [&](bool paused) { program.SetPaused(paused); }})
        .Run();
    return 0;
} catch (const UsageError& error) {
    fmt::print(stderr, "vetora: {}\n{}", error.what(), usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "vetora: {}\n", error.what());
    return 1;
}
