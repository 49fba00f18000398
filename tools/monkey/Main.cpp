/*
 * Picks one of three tests from the arguments: kills during saves, memory use, or by default a
 * game played at random. The random game runs in child processes, one after another over the same
 * data folder, while the parent waits and judges how each ended. Child and parent share one Run
 * record, through which the child tells how it ended and which is filled only once for all the
 * runs.
 */
#include "app/CommandLine.h"
#include "monkey/KillTest.h"
#include "monkey/MemoryTest.h"
#include "monkey/Monkey.h"
#include "support/TempFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

using namespace vetora;
using namespace vetora::monkey;

namespace {

constexpr std::string_view usage = R"(usage: vetora-monkey [--seed N] [--steps N] [--data-dir DIR]
       vetora-monkey --kills N [--seed N] [--data-dir DIR]
       vetora-monkey --memory-hours H --returns N [--seed N] [--data-dir DIR]
Plays the game at random and tells how to repeat a failure; or kills it at random moments while it saves; or
measures its memory over virtual hours of play and many returns to the start menu.
)";

std::string HowItEnded(int status, const Run& run) {
    // A failure that the child recorded says more than its exit status of 1, so it comes first.
    if (run.end == Run::End::failed)
        return run.failure.data();
    if (WIFSIGNALED(status))
        return fmt::format("the game crashed with signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return fmt::format("the game ended with status {}", WEXITSTATUS(status));
}

int ReportFailure(const Run& run, const std::string& what) {
    run.PrintFailure(what);
    fmt::print(stderr, "to see it again: vetora-monkey --seed {} --steps {}\n", run.seed, run.step + 1);
    return 1;
}

void PlayOneRun(Run& run, const Program::Settings& settings) {
    // Runs in the child, where an exception cannot reach the parent; Fail puts its text into the
    // shared record instead.
    try {
        Monkey monkey(run, settings);
        monkey.Play();
        if (run.end != Run::End::failed)
            monkey.GetPlayer().Quit();
    } catch (const std::exception& failure) {
        run.Fail(failure.what());
    }
}

/// Each run gets a process of its own, so that a restart keeps nothing but what is in the data folder, and a crash
/// or a kill leaves the watching process to tell of it.
int PlayRuns(Run& run, const Program::Settings& settings) {
    const auto began = std::chrono::steady_clock::now();
    for (;; ++run.runs) {
        // Reset before the fork, as the record still holds the end of the run before.
        run.end = Run::End::finished;
        const pid_t child = fork();
        if (child == 0) {
            PlayOneRun(run, settings);
            // Ends the child here, so it never goes on with the parent's loop. std::exit does not
            // destroy main's locals, so the scratch folder's destructor does not run in the child
            // while later runs still need the folder.
            std::exit(run.end == Run::End::failed ? 1 : 0);
        }
        int status = 0;
        // A failed fork is caught first, since waitpid(-1) would wait for any child.
        if (child < 0 || waitpid(child, &status, 0) != child)
            throw std::runtime_error("cannot start the game");
        // A SIGKILL passes only when the record says that the run was killed on purpose; one from
        // elsewhere is reported as a crash with signal 9.
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && run.end == Run::End::killed;
        const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.end != Run::End::failed;
        if (!killed && !ended)
            return ReportFailure(run, HowItEnded(status, run));
        if (run.end == Run::End::finished)
            break;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // The last run leaves the loop before ++run.runs: two restarts and a finish leave 2 there and
    // print 3.
    fmt::print("vetora-monkey: seed {}: {} steps in {} runs and {:.0f} s, and the game held\n", run.seed, run.step,
               run.runs + 1, seconds);
    for (const UIStateID state : EnumValues<UIStateID>())
        if (const std::int64_t steps = run.stepsIn.at(IndexOf(state)))
            fmt::print("  {:>8} steps in {}\n", steps, NameOf(state));
    return 0;
}

} // namespace

int main(int argc, char** argv) try {
    // Progress and failures must reach a log file before a kill.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const CommandLine arguments(argc, argv,
                                {"--seed", "--steps", "--data-dir", "--kills", "--memory-hours", "--returns"});
    if (!arguments.Others().empty())
        throw UsageError("unknown argument " + arguments.Others().front());

    Program::Settings settings;
    settings.device.isolated = true;
    settings.engine.window.offscreen = true;
    settings.engine.draws = false;
    const TempFolder scratch;
    settings.device.dataFolder = arguments.Get("--data-dir", scratch.Path());

    const auto seed = static_cast<std::uint64_t>(arguments.GetInt("--seed", 1));
    if (arguments.Has("--kills"))
        return KillTest(settings, seed, arguments.GetInt("--kills", 0)).Run();
    // Either option alone selects this test; the one left out counts as 0.
    if (arguments.Has("--memory-hours") || arguments.Has("--returns"))
        return MemoryTest(settings, seed, arguments.GetInt("--memory-hours", 0), arguments.GetInt("--returns", 0))
            .Run();

    Run& run = MakeShared<Run>();
    // Set once, before the first fork, and not again for each restart, so the seed stands for the
    // whole chain of runs.
    run.seed = seed;
    run.steps = arguments.GetInt("--steps", 10000);
    run.dice = RandomStream(seed);
    run.clock = DateTime(2026, 5, 4, 10);
    return PlayRuns(run, settings);
} catch (const UsageError& error) {
    fmt::print(stderr, "vetora-monkey: {}\n{}", error.what(), usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "vetora-monkey: {}\n", error.what());
    return 1;
}
