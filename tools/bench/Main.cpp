#include "app/CommandLine.h"
#include "bench/Measure.h"

#include <fmt/core.h>

using namespace vetora;

namespace {

constexpr std::string_view usage = R"(usage: vetora-bench [OPTION]...
  --frames N        timed at each quality (200)
  --scene NAME      instead of the game's first scene
  --animated NAME   the template of the logic figure (animals/lawn_labrador)
)";

constexpr int crowdObjects = 2000;
constexpr int crowdAnimators = 50;
constexpr int crowdFrames = 1000;

void PrintRow(std::string_view what, double game, double empty) {
    fmt::print("{:<38}{:>10.1f}{:>14.1f}\n", what, game, empty);
}

void PrintRuns(const RunFigures& game, const RunFigures& empty) {
    fmt::print("{:<38}{:>10}{:>14}\n", "", "game", "empty window");
    PrintRow("start-up (ms)", game.startUp, empty.startUp);
    for (std::size_t i = 0; i < measuredQualities.size(); ++i) {
        const auto quality = NameOf(measuredQualities.at(i));
        PrintRow(fmt::format("frame, {}, median (ms)", quality), game.frames.at(i).median, empty.frames.at(i).median);
        PrintRow(fmt::format("frame, {}, 99th percentile (ms)", quality), game.frames.at(i).slow,
                 empty.frames.at(i).slow);
    }
    PrintRow("peak memory (MB)", game.peakMegabytes, empty.peakMegabytes);
}

} // namespace

int main(int argc, char** argv) try {
    const CommandLine arguments(argc, argv, {"--frames", "--scene", "--animated"});
    const int frames = arguments.GetInt("--frames", 200);
    if (frames < 1 || !arguments.Others().empty())
        throw UsageError("it takes only options, and --frames must be at least 1");

    const RunFigures empty = MeasureEmptyWindow(frames);
    PrintRuns(MeasureGame(arguments.Get("--scene"), frames), empty);

    const FrameTimes logic =
        MeasureLogic(arguments.Get("--animated", "animals/lawn_labrador"), crowdAnimators, crowdObjects, crowdFrames);
    fmt::print("logic of {} objects with {} animators: median {:.3f} ms, 99th percentile {:.3f} ms\n", crowdObjects,
               crowdAnimators, logic.median, logic.slow);
    return 0;
} catch (const UsageError& error) {
    fmt::print(stderr, "vetora-bench: {}\n{}", error.what(), usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "vetora-bench: {}\n", error.what());
    return 1;
}
