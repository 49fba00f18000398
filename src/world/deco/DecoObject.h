#pragma once

#include "engine/audio/Sound.h"
#include "engine/content/Asset.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "world/deco/DecoType.h"
#include "world/rooms/RoomEquipment.h"

#include <string>
#include <vector>

namespace vetora {

class CameraTarget;

struct DecoTextureInfo {
    SpecialObjectType target = SpecialObjectType::undef;
    Asset<Texture> texture;

    VETORA_RECORD(DecoTextureInfo, target, texture)
};

/// A piece of decoration: what a slot shows.
class DecoObject : public Component {
public:
    std::string decoName;
    DecoType id = DecoType::undef;
    int level = 0;
    /// Unlocked in the lexicon when the piece is shown.
    std::string lexiconID;
    int variation = 0;
    std::string aniPlace;
    Asset<Sound> soundPlace;
    std::vector<DecoTextureInfo> decoTextures;
    DecoTypeSpecial specialType = DecoTypeSpecial::none;

    virtual std::vector<RoomEquipmentSaveData> GetContents() { return {}; }
    virtual void PlayPlaceAni();
    /// The texture for a target, else the default one, else none.
    Asset<Texture> GetDecoTexture(SpecialObjectType target) const;
    void Init(bool preview);

    VETORA_FIELDS(Component, decoName, id, level, lexiconID, variation, aniPlace, soundPlace, decoTextures, specialType)

    Ref<CameraTarget> camTarget;
};

} // namespace vetora
