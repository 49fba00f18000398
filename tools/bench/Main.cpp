/*
 * Runs the benchmark from the command line: it measures an empty window, makes a full clinic if
 * the data folder holds nothing, measures that clinic in several ways, and prints the figures
 * beside their limits. Limits for start, median frames and memory are multiples of the empty
 * window's figures, so they move with the machine; limits for slow frames are multiples of the
 * game's own median, and those for logic are fixed milliseconds. A missed limit is only printed:
 * the exit code is 0 for a finished run, 1 for a failure and 2 for a wrong command line.
 */
#include "app/CommandLine.h"
#include "bench/Measure.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <optional>

using namespace vetora;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view usage = R"(usage: vetora-bench [OPTION]...
  --frames N        timed at each quality (200)
  --scene NAME      instead of the game's first scene
  --animated NAME   the template of the logic figure (animals/lawn_labrador)
  --data-dir DIR    keeps the full clinic's game there, and measures the one there if it holds one
  --shot FILE       a picture of the clinic as it is measured, in PNG
  --seconds S       measured in real time at each pace (5)
  --quick           draws none of the frames on the way to the clinic, so that its start figure is too low
)";

// Counts the whole crowd, the animated copies and their parent object included, not the plain
// objects alone.
constexpr int crowdObjects = 2000;
constexpr int crowdAnimators = 50;
constexpr int crowdFrames = 1000;
/// With the default 200 frames, time for ten events of the busy clinic, one a second.
constexpr int busyFramesPerFrame = 3;

// What the game may cost beside the empty window, and in itself.
constexpr double startLimit = 3;
constexpr double memoryLimit = 1.6;
// Factors on the empty window's median, in the order of `measuredQualities`: low 18, medium 36.
// The 0 for high gives a limit of 0, which `PrintRow` takes as none.
constexpr std::array<double, measuredQualities.size()> frameLimits{18, 36, 0};
constexpr double logicLimit = 1;
constexpr double slowFrameLimit = 2;

void PrintHeader(std::string_view game, std::string_view other) {
    fmt::print("{:<44}{:>10}{:>14}{:>10}{:>10}\n", "", game, other, "limit", "");
}

void PrintRow(std::string_view what, double game, double other, double limit = 0, bool atMost = true) {
    // A limit of 0 or less prints the two figures without a verdict. Further down, a figure equal
    // to its limit still meets it.
    if (limit <= 0) {
        fmt::print("{:<44}{:>10.1f}{:>14.1f}\n", what, game, other);
        return;
    }
    const bool met = atMost ? game <= limit : game >= limit;
    fmt::print("{:<44}{:>10.1f}{:>14.1f}{:>10.1f}{:>10}\n", what, game, other, limit, met ? "met" : "MISSED");
}

void PrintFigures(const RunFigures& empty, double menuStart, const ClinicFigures& clinic) {
    PrintHeader("clinic", "empty window");
    PrintRow("start until the menu is usable (ms)", menuStart, empty.startUp, empty.startUp * startLimit);
    for (std::size_t i = 0; i < measuredQualities.size(); ++i) {
        const auto quality = NameOf(measuredQualities.at(i));
        const FrameTimes& game = clinic.frames.at(i);
        const FrameTimes& window = empty.frames.at(i);
        PrintRow(fmt::format("frame, {}, median (ms)", quality), game.median, window.median,
                 window.median * frameLimits.at(i));
        // The window's figure is shown but not used for the limit: with a game median of 8 ms the
        // limit is 16 ms.
        PrintRow(fmt::format("frame, {}, 99th percentile (ms)", quality), game.slow, window.slow,
                 game.median * slowFrameLimit);
        PrintRow(fmt::format("frame, {}, slowest (ms)", quality), game.slowest, window.slowest);
    }
    PrintRow("peak memory at medium (MB)", clinic.peakMegabytesAtMedium, empty.peakMegabytes,
             empty.peakMegabytes * memoryLimit);
}

void PrintBusy(const FrameTimes& busy) {
    fmt::print("\nthe clinic at medium while it saves, patients come and go and screens open and close\n");
    // There is no empty-window run of this kind, so the other column holds 0.
    PrintRow("frame, median (ms)", busy.median, 0);
    PrintRow("frame, 99th percentile (ms)", busy.slow, 0, busy.median * slowFrameLimit);
    PrintRow("frame, slowest (ms)", busy.slowest, 0);
}

void PrintLoad(const std::array<LoadFigures, 3>& load) {
    fmt::print("\nin real time at medium, processor seconds a second and frames a second\n");
    // The labels, the two checks below and the array in `main` share one order: standard, lowered,
    // minimised.
    constexpr std::array names{"moving, at the standard rate", "resting, at the lowered rate", "minimised"};
    for (std::size_t i = 0; i < load.size(); ++i)
        fmt::print("{:<44}{:>10.2f}{:>14.1f}\n", names.at(i), load.at(i).processorShare, load.at(i).framesPerSecond);
    // Less than half is asked for: against 0.40 at the standard rate, 0.19 saves and 0.21 does
    // not.
    const bool saves = load.at(1).processorShare < load.at(0).processorShare / 2;
    const bool minimisedDraws = load.at(2).framesPerSecond > 0;
    fmt::print("the lowered rate {} processor time; minimised, the game {}\n", saves ? "saves" : "DOES NOT SAVE",
               minimisedDraws ? "STILL DRAWS" : "draws nothing");
}

void PrintLogic(const FrameTimes& clinic, const FrameTimes& crowd) {
    fmt::print("\n");
    PrintRow("logic of the clinic, median (ms)", clinic.median, 0, logicLimit);
    PrintRow("logic of the clinic, 99th percentile (ms)", clinic.slow, 0, logicLimit);
    PrintRow(fmt::format("logic of {} objects with {} animators (ms)", crowdObjects, crowdAnimators), crowd.median, 0,
             logicLimit);
}

double SecondsFrom(const std::string& text) {
    std::size_t used = 0;
    double seconds = 0;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Trailing characters fail here, as in "5s", where one of two characters is used. An empty
    // text matches on length but is caught by its 0 seconds, and the negated comparison also
    // refuses NaN.
    if (used != text.size() || !(seconds > 0))
        throw UsageError("--seconds must be a number above 0");
    return seconds;
}

} // namespace

int main(int argc, char** argv) try {
    const CommandLine arguments(argc, argv, {"--frames", "--scene", "--animated", "--data-dir", "--shot", "--seconds"},
                                {"--quick"});
    // Each figure as soon as it is known, for a run that takes minutes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int frames = arguments.GetInt("--frames", 200);
    if (frames < 1 || !arguments.Others().empty())
        throw UsageError("it takes only options, and --frames must be at least 1");
    const std::string scene = arguments.Get("--scene");
    const double seconds = SecondsFrom(arguments.Get("--seconds", "5"));
    // Has to come before the first measurement, because each child process starts with a copy of
    // the flag as it stands at its fork.
    if (arguments.Has("--quick"))
        WaitWithoutDrawing();

    const TempFolder emptyData;
    const RunFigures empty = MeasureEmptyWindow(emptyData.Path(), frames);

    // Declared out here so that a temporary folder, made only without --data-dir, lasts through
    // all the runs that share the game in it.
    std::optional<TempFolder> ownData;
    std::string clinicData = arguments.Get("--data-dir");
    if (clinicData.empty())
        clinicData = ownData.emplace().Path();
    // A folder with anything in it is taken to hold a finished clinic and is not filled again.
    if (!fs::exists(clinicData) || fs::is_empty(clinicData))
        MakeFullClinic(clinicData, scene);
    const ClinicFigures clinic = MeasureClinic(clinicData, scene, frames, arguments.Get("--shot"));
    const FrameTimes busy = MeasureBusyClinic(clinicData, scene, frames * busyFramesPerFrame);
    const std::array load{MeasureLoad(clinicData, scene, Pace::standard, seconds),
                          MeasureLoad(clinicData, scene, Pace::lowered, seconds),
                          MeasureLoad(clinicData, scene, Pace::minimised, seconds)};
    // Every start after the one that made the clinic finds the files' caches warm; the quickest counts.
    double menuStart = clinic.menuStart;
    for (const LoadFigures& run : load)
        menuStart = std::min(menuStart, run.menuStart);
    PrintFigures(empty, menuStart, clinic);
    PrintBusy(busy);
    PrintLoad(load);

    // The crowd gets a folder of its own, apart from the clinic's game.
    const TempFolder crowdData;
    PrintLogic(clinic.logic, MeasureLogic(crowdData.Path(), arguments.Get("--animated", "animals/lawn_labrador"),
                                          crowdAnimators, crowdObjects, crowdFrames));
    return 0;
} catch (const UsageError& error) {
    fmt::print(stderr, "vetora-bench: {}\n{}", error.what(), usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "vetora-bench: {}\n", error.what());
    return 1;
}
