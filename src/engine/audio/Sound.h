#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vetora {

class Resources;

/// An effect, a voice or a tune. It stays compressed in memory and is decoded bit by bit while it is heard.
class Sound {
public:
    static constexpr std::string_view assetKind = "sound";
    static std::shared_ptr<Sound> Load(Resources& resources, const std::string& name);

    /// Without `vorbis` it is a silence of that length.
    explicit Sound(float seconds, std::string vorbis = {}) : seconds(seconds), vorbis(std::move(vorbis)) {}

    float Length() const { return seconds; }
    /// An Ogg Vorbis file.
    std::string_view Encoded() const { return vorbis; }

private:
    float seconds;
    std::string vorbis;
};

} // namespace vetora
