#pragma once

#include "app/Program.h"

namespace vetora::monkey {

/// Watches the game's memory over long play on the virtual clock and over many returns to the start menu, and fails
/// if the returns leave more objects and components alive than the first one did.
class MemoryTest {
public:
    MemoryTest(Program::Settings settings, std::uint64_t seed, double hours, int returns);

    /// Prints the figures; the exit status.
    int Run();

private:
    Program::Settings settings;
    std::uint64_t seed;
    double hours;
    int returns;
};

} // namespace vetora::monkey
