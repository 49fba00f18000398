/*
 * Keeps the record of a run: a ring of the latest steps, a copy of it from when the game left
 * home, and the failure text. Text is cut to fit fixed arrays, so that the record stays plain
 * memory that other processes can read.
 */
#include "monkey/Run.h"

#include <fmt/core.h>

#include <algorithm>

namespace vetora::monkey {
namespace {

template <std::size_t size>
void Copy(std::string_view text, std::array<char, size>& into) {
    // One place is kept for the closing zero: a trail line of 160 holds at most 159 characters.
    const std::size_t length = std::min(text.size(), size - 1);
    std::copy_n(text.data(), length, into.data());
    into[length] = '\0';
}

} // namespace

void Run::Note(std::string_view line) {
    // The count keeps growing and its remainder picks the slot, so the 41st note overwrites the
    // first.
    Copy(fmt::format("{:>8}  {}", step, line), trail[static_cast<std::size_t>(notes++) % trailLength]);
}

void Run::Fail(std::string_view message) {
    Copy(message, failure);
    end = End::failed;
}

void Run::LeaveHome() {
    // The ring is copied whole, since the notes that follow would soon overwrite the steps that
    // led away.
    awaySince = step;
    trailWhenAway = trail;
    notesWhenAway = notes;
}

std::vector<std::string> Run::Lines(const Trail& ring, std::int64_t count) {
    std::vector<std::string> lines;
    // After 45 notes this runs from 5 to 44, that is through slots 5 to 39 and then 0 to 4.
    for (std::int64_t note = std::max<std::int64_t>(0, count - static_cast<std::int64_t>(trailLength)); note < count;
         ++note)
        lines.emplace_back(ring[static_cast<std::size_t>(note) % trailLength].data());
    return lines;
}

void Run::PrintFailure(std::string_view what) const {
    fmt::print(stderr, "vetora-monkey: seed {}, step {}: {}\n", seed, step, what);
    if (awaySince >= 0) {
        fmt::print(stderr, "the steps before it left the clinic and the start menu:\n");
        for (const std::string& line : Lines(trailWhenAway, notesWhenAway))
            fmt::print(stderr, "  {}\n", line);
    }
    fmt::print(stderr, "the last steps:\n");
    for (const std::string& line : Lines(trail, notes))
        fmt::print(stderr, "  {}\n", line);
}

} // namespace vetora::monkey
