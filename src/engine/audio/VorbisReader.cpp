/*
 * Opens an Ogg Vorbis stream with stb_vorbis and decodes it into 16-bit samples. Memory and file
 * both lead to the private constructor, which checks the stream and notes its format. Each read
 * goes on from where the last read or seek left the decoder, so one reader serves one listener.
 */
#include "engine/audio/VorbisReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <stdexcept>

namespace vetora {

VorbisReader::VorbisReader(std::string_view bytes)
    : VorbisReader([&] {
          // The code is not looked at, because a null decoder already tells of the failure.
          int error = 0;
          return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &error, nullptr);
      }()) {}

VorbisReader VorbisReader::OpenFile(const std::string& path) {
    int error = 0;
    return VorbisReader(stb_vorbis_open_filename(path.c_str(), &error, nullptr));
}

VorbisReader::VorbisReader(stb_vorbis* opened) : decoder(opened, stb_vorbis_close) {
    if (!decoder)
        throw std::runtime_error("the sound is not Ogg Vorbis");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    channels = info.channels;
    rate = static_cast<int>(info.sample_rate);
    seconds = stb_vorbis_stream_length_in_seconds(decoder.get());
    // `decoder` is already built here, so throwing still closes the stream.
    if (channels > 2 || seconds <= 0)
        throw std::runtime_error("the sound is empty or has more than two channels");
}

void VorbisReader::Seek(float toSeconds) {
    // The decoder counts in frames: 1.5 seconds at a rate of 44100 is frame 66150.
    stb_vorbis_seek(decoder.get(), static_cast<unsigned>(toSeconds * static_cast<float>(rate)));
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples, bool loop) {
    const auto decodeFrom = [&](std::size_t start) {
        const std::span<std::int16_t> room = samples.subspan(start);
        // Takes the room in single samples but returns frames per channel, so 100 stereo frames
        // count as 200 samples.
        const int frames = stb_vorbis_get_samples_short_interleaved(decoder.get(), channels, room.data(),
                                                                    static_cast<int>(room.size()));
        return static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    };

    std::size_t count = decodeFrom(0);
    // A short sound may go round several times: 5000 samples fill a room of 12288 as 5000, 5000
    // and 2288.
    while (loop && count < samples.size()) {
        stb_vorbis_seek_start(decoder.get());
        const std::size_t more = decodeFrom(count);
        // Without this, a stream that yields nothing after rewinding would loop here forever.
        if (more == 0)
            break;
        count += more;
    }
    return count;
}

} // namespace vetora
