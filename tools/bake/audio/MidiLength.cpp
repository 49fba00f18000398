/*
 * Finds how long a MIDI file plays by adding up the time steps of each track, taking the longest
 * and converting it with the one tempo. The reader only moves forward, so every event must be
 * consumed to its last byte or the next would be read from the wrong place.
 */
#include "bake/audio/MidiLength.h"

#include "engine/base/Bytes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vetora {

namespace {

constexpr unsigned programChange = 0xC0;
constexpr unsigned channelPressure = 0xD0;
constexpr unsigned systemMessage = 0xF0;
constexpr unsigned metaEvent = 0xFF;
constexpr unsigned setTempo = 0x51;
constexpr unsigned endOfTrack = 0x2F;

/// Also skips bytes, by ignoring the result.
unsigned ReadNumber(ByteReader& reader, unsigned size) {
    unsigned number = 0;
    for (unsigned i = 0; i < size; ++i)
        number = number << 8 | reader.Read<std::uint8_t>();
    return number;
}

unsigned ReadPackedNumber(ByteReader& reader) {
    unsigned number = 0;
    // Seven bits to a byte, and a set top bit says that another follows: 0x81 0x48 gives 1 * 128 +
    // 72 = 200.
    for (unsigned byte = 0x80; byte >= 0x80; number = number << 7 | (byte & 0x7F))
        byte = ReadNumber(reader, 1);
    return number;
}

/// Answers its ticks. abc2midi spells out the status of every event, so none is carried over from the one before.
unsigned ReadTrack(ByteReader& reader, double& secondsPerBeat) {
    // The track's tag and its size in bytes; the end is found by its event instead.
    ReadNumber(reader, 8);
    unsigned ticks = 0;
    while (true) {
        ticks += ReadPackedNumber(reader);
        const unsigned status = ReadNumber(reader, 1);
        const unsigned kind = status & 0xF0;
        if (kind != systemMessage) {
            ReadNumber(reader, kind == programChange || kind == channelPressure ? 1 : 2);
            continue;
        }
        const unsigned meta = status == metaEvent ? ReadNumber(reader, 1) : 0;
        // Data longer than four bytes keeps just the last four in the number, which does no harm:
        // the one value used, the tempo, has three.
        const unsigned data = ReadNumber(reader, ReadPackedNumber(reader));
        if (meta == endOfTrack)
            return ticks;
        // A tempo at tick 0 sets the speed of the whole piece; any later one would make a single
        // factor wrong.
        if (meta == setTempo && ticks > 0)
            throw std::runtime_error("a loop must keep one tempo");
        if (meta == setTempo)
            secondsPerBeat = data / 1e6;
    }
}

} // namespace

double MidiSeconds(std::string_view file) {
    ByteReader reader(file);
    // The header's tag, size and format.
    ReadNumber(reader, 10);
    const unsigned trackCount = ReadNumber(reader, 2);
    const unsigned ticksPerBeat = ReadNumber(reader, 2);

    // MIDI's own default of 120 beats a minute, for a file that sets no tempo.
    double secondsPerBeat = 0.5;
    unsigned ticks = 0;
    for (unsigned track = 0; track < trackCount; ++track)
        ticks = std::max(ticks, ReadTrack(reader, secondsPerBeat));
    // Rounding takes up a track end slightly off the beat: 7679 ticks at 480 a beat count as 16
    // beats, or 8 seconds at the default tempo. At least one beat is answered, even for an empty
    // file.
    return std::max(std::round(static_cast<double>(ticks) / ticksPerBeat), 1.0) * secondsPerBeat;
}

} // namespace vetora
