/*
 * Drives the random monkey over long virtual play and many trips to the start menu and back,
 * printing memory figures along the way. A Watcher owns the monkey and shares one run record with
 * it, which holds the dice, the clock and the trail of steps. The clinic has to be entered before
 * the first measurement, since the later figures are read against it. Failures inside the monkey's
 * steps end up in the run record and are thrown again, so that one handler prints them and turns
 * them into exit status 1.
 */
#include "monkey/MemoryTest.h"

#include "engine/scene/World.h"
#include "monkey/Monkey.h"
#include "ui/screens/UIManager.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace vetora::monkey {
namespace {

struct Usage {
    /// In MiB.
    double resident = 0;
    double heap = 0;
    std::size_t objects = 0;
    std::size_t components = 0;
};

// Counts the list itself and then, by recursion, what hangs below each entry: two top-level
// objects, one with three children, give 5.
std::size_t CountObjects(const std::vector<Object*>& objects) {
    std::size_t count = objects.size();
    for (const Object* object : objects)
        count += CountObjects(object->Children());
    return count;
}

Usage Measure() {
    Usage usage;
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long pages = 0;
    // Both figures are in pages, and the total size is read only to get to the resident one. With
    // pages of 4096 bytes, 51200 resident pages make 200 MiB.
    statm >> size >> pages;
    constexpr double mebibyte = 1 << 20;
    usage.resident = static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / mebibyte;
    // The bytes malloc has handed out and not got back, so freed memory that it still keeps counts
    // as resident but not here.
    usage.heap = static_cast<double>(mallinfo2().uordblks) / mebibyte;
    usage.objects = CountObjects(World::Get().TopLevel());
    usage.components = World::Get().FindAll<Component>(Search::all).size();
    return usage;
}

void Print(std::string_view when, const Usage& usage) {
    fmt::print("  {:<28} {:>8.1f} MiB resident {:>8.1f} MiB heap {:>7} objects {:>7} components\n", when,
               usage.resident, usage.heap, usage.objects, usage.components);
}

class Watcher {
public:
    Watcher(Run& run, const Program::Settings& settings) : run(run), monkey(run, settings) {}

    void Enter() {
        monkey.EnterClinic();
        Perform("wait 1");
        if (!monkey.GoHome())
            throw std::runtime_error("the back key does not lead back to the clinic");
    }

    /// The home button does what the back key does: it closes what is open, leaves the room that the camera has come
    /// close to, and then goes to the start menu.
    void ReturnToMenu() {
        // The state is tested before each press, because one more back key in the start menu would
        // quit the game.
        for (int press = 0; press < Monkey::backKeysHome && UIManager::currentState != UIStateID::start; ++press) {
            Perform("back");
            Perform("wait 1.5");
        }
        if (UIManager::currentState != UIStateID::start)
            throw std::runtime_error("the back key does not lead to the start menu: " + Monkey::Describe());
        // Going straight back in means that each return is measured from the clinic, like the
        // first figures.
        Enter();
    }

    /// At random, with the clinic in view whenever the monkey has wandered off for too long.
    void PlayUntil(DateTime end) {
        while (monkey.GetPlayer().Now() < end && monkey.Step())
            if (UIManager::currentState == UIStateID::start)
                Enter();
        // Step() catches what goes wrong and only records it, so the loop just ends; throwing here
        // brings the failure to Run().
        if (run.end == Run::End::failed)
            throw std::runtime_error(run.failure.data());
    }

    Player& GetPlayer() { return monkey.GetPlayer(); }

private:
    void Perform(const std::string& line) { monkey.Perform(line); }

    Run& run;
    Monkey monkey;
};

} // namespace

MemoryTest::MemoryTest(Program::Settings settings, std::uint64_t seed, double hours, int returns)
    : settings(std::move(settings)), seed(seed), hours(hours), returns(returns) {}

int MemoryTest::Run() {
    // Inside this method the plain name Run means the method itself, so the type needs its
    // namespace.
    monkey::Run run;
    run.seed = seed;
    // Virtual time and the number of returns end the test, not a count of steps.
    run.steps = std::numeric_limits<std::int64_t>::max();
    run.dice = RandomStream(seed);
    run.clock = DateTime(2026, 5, 4, 10);
    // With restarts on, a random step could end the run halfway; without, those rolls become short
    // waits.
    run.restarts = false;
    run.clockJumps = false;
    try {
        Watcher watcher(run, settings);
        watcher.Enter();
        const DateTime start = watcher.GetPlayer().Now();
        fmt::print("vetora-monkey: memory over {} virtual hours and {} returns to the menu\n", hours, returns);
        Print("in the clinic", Measure());
        for (double hour = 1; hour <= hours; ++hour) {
            // Counted from the start, so a step that overshoots one hour does not push back the
            // next.
            watcher.PlayUntil(start.AddHours(hour));
            Print(fmt::format("after {} h at step {}", hour, run.step), Measure());
        }

        // The first returns may still see patients arrive and gifts appear; what each return leaves behind shows as
        // growth over the second half.
        Usage half;
        for (int count = 1; count <= returns; ++count) {
            watcher.ReturnToMenu();
            const Usage usage = Measure();
            // With 20 returns, the figures after the 10th are compared with those after the 20th.
            // A single return has no half, hence the test for at least two below.
            if (count == returns / 2)
                half = usage;
            if (count == 1 || count % 10 == 0 || count == returns / 2)
                Print(fmt::format("after {} returns", count), usage);
            // Only the counts decide; resident and heap memory are printed for the reader.
            if (count == returns && returns >= 2 &&
                (usage.objects > half.objects || usage.components > half.components))
                throw std::runtime_error(fmt::format("{} returns to the menu leave {} objects and {} components, {} "
                                                     "left {} and {}",
                                                     count, usage.objects, usage.components, returns / 2, half.objects,
                                                     half.components));
        }
        watcher.GetPlayer().Quit();
    } catch (const std::exception& failure) {
        run.PrintFailure(fmt::format("{}\n  ({})", failure.what(), Monkey::Describe()));
        return 1;
    }
    return 0;
}

} // namespace vetora::monkey
