#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace vetora {

/// Decodes an Ogg Vorbis file of one or two channels piece by piece.
class VorbisReader {
public:
    /// The bytes must outlive this. Throws `std::runtime_error` if they are no such file.
    explicit VorbisReader(std::string_view bytes);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    float Seconds() const { return seconds; }

    void Seek(float toSeconds);
    /// Fills `samples` with interleaved channels and tells how many there were, which is fewer only at the end.
    /// With `loop` there is no end: the first sample follows the last.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
    int channels = 0;
    int rate = 0;
    float seconds = 0;
};

} // namespace vetora
