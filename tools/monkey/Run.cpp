#include "monkey/Run.h"

#include <fmt/core.h>

#include <algorithm>

namespace vetora::monkey {
namespace {

template <std::size_t size>
void Copy(std::string_view text, std::array<char, size>& into) {
    const std::size_t length = std::min(text.size(), size - 1);
    std::copy_n(text.data(), length, into.data());
    into[length] = '\0';
}

} // namespace

void Run::Note(std::string_view line) {
    Copy(fmt::format("{:>8}  {}", step, line), trail[static_cast<std::size_t>(notes++) % trailLength]);
}

void Run::Fail(std::string_view message) {
    Copy(message, failure);
    end = End::failed;
}

std::vector<std::string> Run::Trail() const {
    std::vector<std::string> lines;
    for (std::int64_t note = std::max<std::int64_t>(0, notes - static_cast<std::int64_t>(trailLength)); note < notes;
         ++note)
        lines.emplace_back(trail[static_cast<std::size_t>(note) % trailLength].data());
    return lines;
}

} // namespace vetora::monkey
