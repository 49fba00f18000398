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
    /// Reads the file bit by bit as it decodes. Throws `std::runtime_error` if it cannot be read or is no such file.
    static VorbisReader OpenFile(const std::string& path);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    float Seconds() const { return seconds; }

    void Seek(float toSeconds);
    /// Fills `samples` with interleaved channels and tells how many there were, which is fewer only at the end.
    /// With `loop` there is no end: the first sample follows the last.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    /// Takes over `opened`, which may be null for a file that could not be opened.
    explicit VorbisReader(stb_vorbis* opened);

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
    int channels = 0;
    int rate = 0;
    float seconds = 0;
};

} // namespace vetora
