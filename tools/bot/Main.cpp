/*
 * Runs the bot through a new game in an offscreen window, prints what it reached and turns the
 * result into an exit status: 0 for a pass, 1 for a failure, 2 for wrong arguments. The arguments
 * fill the program's settings and the bot's options, then Run plays to its end and the game quits.
 * Milestones are printed before they are judged, so a run that misses its goals still shows how
 * far it got, while an exception out of Run skips that report.
 */
#include "app/CommandLine.h"
#include "bot/Bot.h"
#include "support/TempFolder.h"

#include <fmt/ranges.h>

#include <chrono>

using namespace vetora;

namespace {

constexpr std::string_view usage =
    "usage: vetora-bot [--hours H] [--first-hour] [--pace] [--trace] [--shots DIR] [--data-dir DIR] [--seed N]\n"
    "Plays a new game by finger until it owns every room at its top level and every species and has healed every\n"
    "disease, or for H hours of play. --first-hour plays one hour and checks its pace; --pace checks\n"
    "the early part of it (the first patient and a new room) after a shorter run. It fails on a stall, a logged\n"
    "error or a missing text, and when a run without --hours ends before the game is complete.\n";

/// The first play time at which the named goal was met, if it was.
std::optional<double> WhenReached(const Progress& progress, std::string_view name) {
    // An unknown name and a goal not yet met both give nothing, so the names asked for must match
    // those in Progress::Update letter for letter.
    for (const Progress::Milestone& milestone : progress.Milestones())
        if (milestone.name == name)
            return milestone.hours;
    return std::nullopt;
}

/// The pace that the game's tables aim at: the first patient healed within three minutes and a new room early on,
/// and, over a whole first hour, about level 10 and several species.
void RequirePace(const Bot& bot, bool wholeHour) {
    const Progress& progress = bot.GetProgress();
    std::vector<std::string> misses;
    // Milestones are in hours, so the limit is 0.05: a patient healed at 0.04 h passes, one at
    // 0.06 h is a miss.
    if (const auto healed = WhenReached(progress, "first patient healed"); !healed || *healed > 3.0 / 60)
        misses.emplace_back("the first patient was not healed within three minutes");
    if (!WhenReached(progress, "a new room"))
        misses.emplace_back("no new room");
    // The limit lies below the aim that the message names: level 8 passes.
    if (wholeHour && progress.Level() < 8)
        misses.push_back(fmt::format("level {} instead of about 10", progress.Level()));
    if (wholeHour && progress.SpeciesBought() < 2)
        misses.push_back(fmt::format("{} new species instead of several", progress.SpeciesBought()));
    for (const std::string& miss : misses)
        fmt::print("vetora-bot: {}\n", miss);
    if (!misses.empty())
        throw std::runtime_error("the game is off its pace");
}

} // namespace

int main(int argc, char** argv) try {
    const CommandLine arguments(argc, argv, {"--hours", "--data-dir", "--seed", "--shots"},
                                {"--first-hour", "--pace", "--trace"});
    if (!arguments.Others().empty())
        throw UsageError("takes no script");
    const bool firstHour = arguments.Has("--first-hour");

    Program::Settings settings;
    settings.device.isolated = true;
    settings.device.locale = "en_US";
    settings.device.virtualTime = DateTime(2026, 5, 4, 10);
    settings.engine.window.offscreen = true;
    settings.engine.window.width = 1280;
    settings.engine.window.height = 720;
    settings.engine.draws = arguments.Has("--shots");
    settings.engine.seed = static_cast<std::uint64_t>(arguments.GetInt("--seed", 1));
    // Made before the player and so destroyed after it, which keeps the folder's owner alive as
    // long as the game.
    const TempFolder scratch;
    settings.device.dataFolder = arguments.Get("--data-dir", scratch.Path());

    Bot::Options options;
    // One session of 60 minutes fills the hour; the default of 30 would break it in two.
    if (firstHour) {
        options.playHours = 1;
        options.sessionMinutes = 60;
    }
    options.trace = arguments.Has("--trace");
    options.shots = arguments.Has("--shots");
    // Read after --first-hour, so it overrides that hour but leaves the 60-minute session.
    // Fractions work: 0.5 is half an hour.
    if (arguments.Has("--hours"))
        options.playHours = std::stod(arguments.Get("--hours"));

    const auto started = std::chrono::steady_clock::now();
    Player player(settings, arguments.Get("--shots"));
    Bot bot(player, options);
    bot.Run();
    const double clockHours = bot.ClockHours();
    player.Quit();

    fmt::print("\nafter {:.2f} hours of play, {:.2f} on the clock, {:.0f} s of wall time:\n", bot.PlayHours(),
               clockHours, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    for (const Progress::Milestone& milestone : bot.GetProgress().Milestones())
        fmt::print("  {:28} {}\n", milestone.name,
                   milestone.hours ? fmt::format("{:.2f} h on the clock", *milestone.hours) : "not reached");
    if (const std::vector<std::string> left = bot.GetProgress().DiseasesLeft(); !left.empty())
        fmt::print("  not healed yet: {}\n", fmt::join(left, ", "));
    // Only a run with none of the three options has to complete the game. With --hours alone an
    // unfinished game still ends with 0, and --pace --hours 1 checks the patient and the room but
    // not level or species.
    if (firstHour || arguments.Has("--pace"))
        RequirePace(bot, firstHour);
    else if (!arguments.Has("--hours") && !bot.GetProgress().Complete())
        throw std::runtime_error("the game is not complete");
    return 0;
} catch (const UsageError& error) {
    fmt::print(stderr, "vetora-bot: {}\n{}", error.what(), usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "vetora-bot: {}\n", error.what());
    return 1;
}
