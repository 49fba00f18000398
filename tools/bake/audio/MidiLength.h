#pragma once

#include <string_view>

namespace vetora {

/// How long a MIDI file plays, to the nearest quarter note.
/// Throws `std::runtime_error` if the file is damaged or changes its tempo.
double MidiSeconds(std::string_view file);

} // namespace vetora
