#include "engine/audio/Sound.h"

#include "engine/audio/VorbisReader.h"
#include "engine/content/Resources.h"

namespace vetora {

std::shared_ptr<Sound> Sound::Load(Resources& resources, const std::string& name) {
    std::string vorbis = resources.ReadBytes(name, assetKind);
    const float seconds = VorbisReader(vorbis).Seconds();
    return std::make_shared<Sound>(seconds, std::move(vorbis));
}

} // namespace vetora
