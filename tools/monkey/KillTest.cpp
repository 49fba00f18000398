#include "monkey/KillTest.h"

#include "core/player/PlayerData.h"
#include "core/session/Game.h"
#include "engine/runtime/Application.h"
#include "monkey/Monkey.h"
#include "ui/screens/UIManager.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace vetora::monkey {
namespace {

/// The time played, which only grows, tells one saved state from another.
struct Watch {
    Run run;
    /// The time played of the last two saves that were complete, the later first.
    double lastSave = 0;
    double saveBefore = 0;
    double mostPlayed = 0;
    bool saving = false;
    bool quit = false;
    int loads = 0;
    int killsWhileSaving = 0;
};

/// What a stored float of seconds may lose.
constexpr double slack = 0.05;
/// At most this is played between the load and the check of what it loaded.
constexpr double enterTime = 3.5;

class Session {
public:
    Session(Watch& watch, const Program::Settings& settings) : watch(watch), monkey(watch.run, settings) {}

    /// Plays and saves until it is killed, or quits at random.
    void Play() {
        Enter();
        while (watch.run.end == Run::End::finished) {
            // Quitting is rare, so that most runs last until the kill.
            const int roll = watch.run.dice.Range(0, 1000);
            if (roll < 500)
                Save("pause hours=0");
            else if (roll < 550)
                Save("back");
            else if (roll < 552) {
                watch.run.Note("quit");
                watch.quit = true;
                monkey.GetPlayer().Quit();
                return;
            } else if (!monkey.Step())
                return;
            if (UIManager::currentState == UIStateID::start)
                Enter();
            if (Game::isPlaying)
                watch.mostPlayed = std::max(watch.mostPlayed, PlayerData::totalGameTime());
        }
    }

private:
    /// From the start menu into the clinic, which loads the saved game; then that must be the last complete state
    /// or the one before it.
    void Enter() {
        monkey.EnterClinic();
        Perform("expect no logged is damaged");
        Perform("expect no logged SetSaveData");
        Perform("expect no logged Game.Load");
        // Between the sessions, in the start menu, no game is loaded.
        if (!Game::isPlaying)
            return;
        const double played = PlayerData::totalGameTime();
        if (played + slack < watch.saveBefore || played > watch.mostPlayed + enterTime)
            throw std::runtime_error(fmt::format("the game loaded a state played for {:.2f} s, but the last saves had "
                                                 "{:.2f} s and {:.2f} s, and the game got to {:.2f} s",
                                                 played, watch.lastSave, watch.saveBefore, watch.mostPlayed));
        ++watch.loads;
        watch.mostPlayed = std::max(watch.mostPlayed, played);
    }

    void Save(const std::string& line) {
        if (!Game::isPlaying) {
            Perform(line);
            return;
        }
        const double played = PlayerData::totalGameTime();
        watch.saving = true;
        Perform(line);
        watch.saving = false;
        watch.saveBefore = std::exchange(watch.lastSave, played);
    }

    void Perform(const std::string& line) { monkey.Perform(line); }

    Watch& watch;
    Monkey monkey;
};

} // namespace

KillTest::KillTest(Program::Settings settings, std::uint64_t seed, int kills)
    : settings(std::move(settings)), seed(seed), kills(kills) {}

int KillTest::Run() {
    Watch& watch = MakeShared<Watch>();
    watch.run.seed = seed;
    watch.run.steps = std::numeric_limits<std::int64_t>::max();
    watch.run.dice = RandomStream(seed);
    watch.run.clock = DateTime(2026, 5, 4, 10);
    watch.run.restarts = false;
    RandomStream timing(seed ^ 0x6b696c6cU);

    int killed = 0;
    for (; killed < kills; ++watch.run.runs) {
        watch.quit = false;
        watch.saving = false;
        watch.run.end = Run::End::finished;
        const pid_t child = fork();
        if (child == 0) {
            try {
                Session(watch, settings).Play();
            } catch (const std::exception& failure) {
                watch.run.Fail(failure.what());
            }
            std::exit(watch.run.end == Run::End::failed ? 1 : 0);
        }
        // Long enough to get past the start menu, and often into a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(timing.Range(300, 2500)));
        const bool whileSaving = watch.saving;
        kill(child, SIGKILL);
        int status = 0;
        if (waitpid(child, &status, 0) != child)
            throw std::runtime_error("cannot start the game");
        const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        killed += wasKilled ? 1 : 0;
        if (wasKilled && whileSaving)
            ++watch.killsWhileSaving;
        if (watch.run.end == Run::End::failed || (!wasKilled && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))) {
            watch.run.PrintFailure(watch.run.end == Run::End::failed ? watch.run.failure.data() : "the game crashed");
            return 1;
        }
        watch.run.clock = watch.run.clock.AddHours(0.1);
    }
    fmt::print("vetora-monkey: seed {}: {} kills, {} of them while saving; {} loads, each of the last or the previous "
               "complete state\n",
               seed, killed, watch.killsWhileSaving, watch.loads);
    return 0;
}

} // namespace vetora::monkey
