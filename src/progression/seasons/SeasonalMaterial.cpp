/*
 * Picks a material set for the current season and holiday and copies it onto each target model,
 * slot by slot, whenever a change is reported.
 */
#include "progression/seasons/SeasonalMaterial.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

#include <exception>

namespace vetora::Seasonal {

void SeasonalMaterial::OnSeasonUpdate(Season /*season*/, Holiday /*holiday*/) {
    const SeasonMaterial* entry = FirstFitting(seasonMaterials);
    const std::vector<Asset<Material>>& materials = entry ? entry->materials : standardMaterials;
    const auto dress = [&](const auto& find) {
        try {
            // `find` is called inside the try, so a lookup that throws is logged and the remaining
            // renderers still get their turn.
            Dress(find(), materials);
        } catch (const std::exception& failure) {
            Log::Error("SeasonalMaterial.OnSeasonUpdate: {}", failure.what());
        }
    };
    if (targetRenderer.empty()) {
        dress([this]() -> Model& { return GetObject().Require<Model>(); });
        return;
    }
    for (const Ref<Model>& renderer : targetRenderer)
        dress([&]() -> Model& { return *renderer; });
}

void SeasonalMaterial::Dress(Model& model, const std::vector<Asset<Material>>& materials) const {
    const int count = model.MaterialCount();
    if (count != static_cast<int>(materials.size()))
        Log::Error("SeasonalMaterial: renderer on object {} has {} materials but seasonalMaterial {}",
                   model.GetObject().Name(), count, materials.size());
    // On a mismatch the smaller count decides: a model with three materials and an entry with two
    // changes slots 0 and 1 and keeps slot 2.
    for (int index = 0; index < count && index < static_cast<int>(materials.size()); ++index)
        model.OwnMaterial(index) = *materials.at(static_cast<std::size_t>(index));
}

} // namespace vetora::Seasonal
