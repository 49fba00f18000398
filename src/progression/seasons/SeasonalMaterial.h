#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "progression/seasons/SeasonalSwitch.h"

namespace vetora::Seasonal {

struct SeasonMaterial {
    /// A label for whoever edits the content.
    std::string editorID;
    Season season = Season::undef;
    Holiday holiday = Holiday::undef;
    /// One for each of the model's materials, in its order.
    std::vector<Asset<Material>> materials;

    VETORA_RECORD(SeasonMaterial, editorID, season, holiday, materials)
};

/// Gives models the materials of the season and the holiday: those of the first entry that fits, else the standard
/// ones. Without models of its own it dresses the model of its own object.
class SeasonalMaterial final : public SeasonalSwitch {
public:
    std::vector<SeasonMaterial> seasonMaterials;
    std::vector<Asset<Material>> standardMaterials;
    std::vector<Ref<Model>> targetRenderer;

    VETORA_FIELDS(SeasonalSwitch, seasonMaterials, standardMaterials, targetRenderer)

public:
    void OnSeasonUpdate(Season season, Holiday holiday) override;

private:
    void Dress(Model& model, const std::vector<Asset<Material>>& materials) const;
};

} // namespace vetora::Seasonal
