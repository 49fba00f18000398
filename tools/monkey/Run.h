#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "ui/screens/UIStateID.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vetora::monkey {

/// A new value in memory that the processes forked from here share with this one.
template <class T>
T& MakeShared() {
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::runtime_error("out of memory");
    return *new (memory) T();
}

/// What one run of the game hands to the next, and to the process that watches them all. It lives in memory that
/// outlasts the run's process, so it holds only plain values.
struct Run {
    static constexpr std::size_t trailLength = 40;
    static constexpr std::size_t lineLength = 160;

    enum class End : std::uint8_t { finished, restarted, killed, failed };

    std::uint64_t seed = 0;
    std::int64_t steps = 0;
    std::int64_t step = 0;
    std::int64_t runs = 0;
    std::int64_t notes = 0;
    RandomStream dice;
    DateTime clock;
    int width = 1280;
    int height = 720;
    /// The step at which the game left the clinic and the start menu; -1 while it is there.
    std::int64_t awaySince = -1;
    End end = End::finished;
    /// Whether the monkey itself may restart or kill the game.
    bool restarts = true;
    /// Without, the clock only moves on, by frames and by short pauses.
    bool clockJumps = true;
    /// How many steps ended in each state of the interface, to show how deep the play went.
    std::array<std::int64_t, IndexOf(UIStateID::COUNT)> stepsIn{};

    /// The last steps, in the notation of the playthroughs, as a ring.
    using Trail = std::array<std::array<char, lineLength>, trailLength>;
    Trail trail{};
    /// The ring as it was when the game left home, with its count of notes.
    Trail trailWhenAway{};
    std::int64_t notesWhenAway = 0;
    std::array<char, 1024> failure{};

    void Note(std::string_view line);
    void Fail(std::string_view message);
    void LeaveHome();
    /// The oldest first.
    static std::vector<std::string> Lines(const Trail& ring, std::int64_t count);
    /// On the error stream: the seed, the step, what went wrong and the trail.
    void PrintFailure(std::string_view what) const;
};

} // namespace vetora::monkey
