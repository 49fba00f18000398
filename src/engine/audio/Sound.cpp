#include "engine/audio/Sound.h"

#include "engine/audio/VorbisReader.h"
#include "engine/content/Resources.h"

#include <filesystem>

namespace vetora {

namespace {

/// Effects and voices are short and heard often; what is longer is read from its file while it is heard.
constexpr std::uintmax_t mostBytesHeld = 256 * 1024;

} // namespace

std::shared_ptr<Sound> Sound::Load(Resources& resources, const std::string& name) {
    if (std::string path = resources.PathOf(name, assetKind);
        !path.empty() && std::filesystem::file_size(path) > mostBytesHeld) {
        const float seconds = VorbisReader::OpenFile(path).Seconds();
        return std::make_shared<Sound>(InFile(seconds, std::move(path)));
    }
    std::string vorbis = resources.ReadBytes(name, assetKind);
    const float seconds = VorbisReader(vorbis).Seconds();
    return std::make_shared<Sound>(seconds, std::move(vorbis));
}

Sound Sound::InFile(float seconds, std::string path) {
    Sound sound(seconds);
    sound.path = std::move(path);
    return sound;
}

VorbisReader Sound::Open() const {
    return path.empty() ? VorbisReader(vorbis) : VorbisReader::OpenFile(path);
}

} // namespace vetora
