#pragma once

#include "core/patients/FeedingClass.h"
#include "engine/content/Asset.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace vetora {

/// One look of a species.
struct AnimalVariationInfo {
    /// Quests and the lexicon know the look by it.
    std::string id;
    Asset<Sprite> icon;
    std::string locaID;
    std::vector<FeedingClass> feeding;
    Asset<Template> prefabMale;
    Asset<Template> prefabFemale;
    /// The coats on which the symptom materials are made; empty for the modelled colours.
    Asset<Texture> textureMale;
    Asset<Texture> textureFemale;
    Asset<Texture> normalMapMale;
    Asset<Texture> normalMapFemale;

    VETORA_RECORD(AnimalVariationInfo, id, icon, locaID, feeding, prefabMale, prefabFemale, textureMale, textureFemale,
                  normalMapMale, normalMapFemale)
};

} // namespace vetora
