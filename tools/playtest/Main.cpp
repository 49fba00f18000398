/*
 * Runs a playtest script: its steps are expanded from the file, cut into runs at each `start` or
 * `restart`, and each run is played by a `Player` in a forked child. The parent keeps the
 * `Settings` and changes them from run to run, while a piece of shared memory brings the clock
 * back from the child. The data folder is the other thing that one run hands to the next. The exit
 * code is 0 if every run passed, 1 if one failed and 2 for a wrong command line.
 */
#include "app/CommandLine.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/TextForm.h"
#include "engine/content/Expander.h"
#include "playtest/Player.h"
#include "support/TempFolder.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>

using namespace vetora;

namespace {

constexpr std::string_view usage =
    "usage: vetora-playtest SCRIPT [--data-dir DIR] [--shots DIR] [--seed N] [--locale LOCALE] [--size WxH]\n";

/// What the command line sets in the place of every start's own `locale` and `size`, so that one script can be looked
/// at in each language and shape.
struct Overrides {
    std::optional<std::string> locale;
    std::optional<Vec2> size;
    /// Where a start's `web` folder lies.
    std::filesystem::path scriptFolder;
};

bool BeginsRun(const Node& step) {
    return step.keyword == "start" || step.keyword == "restart";
}

// `settings` still holds the values of the run before, so scene, locale, size, clock and
// development carry over where the step doesn't name them. `web` and `link` are the exception:
// they fall back to empty at each start.
void ApplyStart(const Node& step, const Overrides& overrides, Program::Settings& settings) {
    step.AllowOnly({"scene", "locale", "size", "clock", "link", "development", "web"});
    const std::string web = step.Get("web", std::string());
    settings.device.webFolder = web.empty() ? std::string() : (overrides.scriptFolder / web).string();
    settings.scene = step.Get("scene", settings.scene);
    settings.device.locale = step.Get("locale", settings.device.locale.value_or("en_US"));
    settings.device.virtualTime = step.Get("clock", settings.device.virtualTime.value_or(DateTime()));
    settings.device.launchLink = step.Get("link", std::string());
    settings.engine.development = step.Get("development", settings.engine.development);
    // Comes after the step's own locale has been read, so that the command line wins.
    if (overrides.locale)
        settings.device.locale = overrides.locale;
    const Vec2 size =
        overrides.size.value_or(step.Get("size", Vec2(settings.engine.window.width, settings.engine.window.height)));
    settings.engine.window.width = RoundToInt(size.x);
    settings.engine.window.height = RoundToInt(size.y);
}

/// Leaves the time at which the run ended in `clock`.
int Play(std::span<const Node> steps, const Program::Settings& settings, const std::string& shots,
         DateTime& clock) try {
    Player player(settings, shots);
    for (const Node& step : steps)
        player.Perform(step);
    // Must come before `Quit`, which ends the program whose clock this reads. If the script has
    // quit the game itself, `Now` gives the time kept then.
    clock = player.Now();
    player.Quit();
    return 0;
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
}

/// Each run gets a process of its own, so that a restart keeps nothing but what is in the data folder.
int PlayRuns(const std::vector<Node>& script, const Overrides& overrides, Program::Settings settings,
             const std::string& shots) {
    // The mapping is shared, so what the child writes into it is seen by the parent. In ordinary
    // memory the child would change just its own copy after the fork, and the next run would start
    // at the old time.
    void* shared = mmap(nullptr, sizeof(DateTime), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::runtime_error("out of memory");
    DateTime& clock = *new (shared) DateTime(2026, 5, 4, 10);

    for (auto first = script.begin(); first != script.end();) {
        settings.device.virtualTime = clock;
        // A script that doesn't begin with a start gets an empty one, which leaves the defaults in
        // force. Otherwise `first` moves past the start, so that the search below finds the next
        // one rather than this one.
        ApplyStart(BeginsRun(*first) ? *first++ : Node(), overrides, settings);
        const auto end = std::find_if(first, script.end(), BeginsRun);
        const pid_t child = fork();
        if (child == 0)
            std::exit(Play({first, end}, settings, shots, clock));
        int status = 0;
        // A child killed by a signal has no exit status and ends up here, whereas a failed step
        // exits with 1 and was already logged by the child.
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
            throw std::runtime_error("the game crashed");
        if (status != 0)
            return 1;
        first = end;
        // With `--seed 5` the first run gets 5, the second 6, so that a restart doesn't repeat the
        // same random numbers.
        ++settings.engine.seed;
    }
    return 0;
}

Overrides ReadOverrides(const CommandLine& arguments) {
    Overrides overrides;
    if (arguments.Has("--locale"))
        overrides.locale = arguments.Get("--locale");
    if (arguments.Has("--size")) {
        // `390x844` becomes `390,844`, the form in which a `Vec2` is parsed.
        const std::string text = ReplaceAll(arguments.Get("--size"), "x", ",");
        Vec2 size;
        try {
            size = TextForm<Vec2>::Parse(text);
        } catch (const ParseError&) {
            throw UsageError("--size takes WxH");
        }
        // Written as a negation so that a NaN, for which each comparison is false, is refused too.
        if (!(size.x >= 1 && size.y >= 1))
            throw UsageError("--size takes WxH");
        overrides.size = size;
    }
    return overrides;
}

} // namespace

int main(int argc, char** argv) try {
    namespace fs = std::filesystem;
    const CommandLine arguments(argc, argv, {"--data-dir", "--shots", "--seed", "--locale", "--size"});
    if (arguments.Others().size() != 1)
        throw UsageError("name one script");
    const std::string& file = arguments.Others().front();
    const std::vector<Node> script = Expander(fs::absolute(file).parent_path()).ExpandText(ReadFile(file), file);
    if (script.empty())
        throw std::runtime_error(file + " has no steps");

    Program::Settings settings;
    settings.device.isolated = true;
    settings.engine.window.offscreen = true;
    settings.engine.draws = arguments.Has("--shots");
    settings.engine.seed = static_cast<std::uint64_t>(arguments.GetInt("--seed", 1));

    const TempFolder scratch;
    settings.device.dataFolder = arguments.Get("--data-dir", scratch.Path());
    Overrides overrides = ReadOverrides(arguments);
    // `ReadOverrides` leaves this empty. It has to be set before `PlayRuns`, which resolves the
    // `web` folders against it.
    overrides.scriptFolder = fs::absolute(file).parent_path();
    return PlayRuns(script, overrides, settings, arguments.Get("--shots"));
} catch (const UsageError& error) {
    fmt::print(stderr, "vetora-playtest: {}\n{}", error.what(), usage);
    return 2;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
