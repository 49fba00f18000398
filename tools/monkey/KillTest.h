#pragma once

#include "app/Program.h"

namespace vetora::monkey {

/// Kills the game at random moments while it saves, and checks that every next start finds a whole saved game: the
/// last one or the one before it, never a mix, never none, and never a new game in place of the stored clinic.
/// Between the kills the game is played at random, and saved by pauses, by the way home, by quitting, and by its own
/// regular saves.
class KillTest {
public:
    KillTest(Program::Settings settings, std::uint64_t seed, int kills);

    /// Prints what it found; the exit status.
    int Run();

private:
    Program::Settings settings;
    std::uint64_t seed;
    int kills;
};

} // namespace vetora::monkey
