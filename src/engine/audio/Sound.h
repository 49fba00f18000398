#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vetora {

class Resources;
class VorbisReader;

/// An effect, a voice or a tune. It stays compressed in memory and is decoded bit by bit while it is heard; a long
/// one, such as a tune, stays in its file and is read from there while it is heard.
class Sound {
public:
    static constexpr std::string_view assetKind = "sound";
    static std::shared_ptr<Sound> Load(Resources& resources, const std::string& name);

    /// Without `vorbis` it is a silence of that length.
    explicit Sound(float seconds, std::string vorbis = {}) : seconds(seconds), vorbis(std::move(vorbis)) {}
    /// Of the Ogg Vorbis file at `path`.
    static Sound InFile(float seconds, std::string path);

    float Length() const { return seconds; }
    /// An Ogg Vorbis file; empty for one that stays in its file.
    std::string_view Encoded() const { return vorbis; }
    /// Empty for one held in memory.
    const std::string& FilePath() const { return path; }
    /// To decode it from the start, from memory or from its file. Throws `std::runtime_error` for a silence and for
    /// a file that cannot be read.
    VorbisReader Open() const;

private:
    float seconds;
    std::string vorbis;
    std::string path;
};

} // namespace vetora
