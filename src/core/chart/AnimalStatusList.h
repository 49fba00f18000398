#pragma once

#include "core/chart/ClipboardCollectObject.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace vetora {

struct ReportData;

/// The care status of a patient with a box on its chart: condition with its trend, food, care, comfort, and whether a
/// personal helper looks after it; each with the coins it adds to the discharge.
class AnimalStatusList final : public Component {
public:
    Ref<Object> objHelperActive;
    Ref<Object> objHelperInactive;
    Ref<Image> symbolCondition;
    Ref<Image> symbolConditionTrendUp;
    Ref<Image> symbolConditionTrendDown;
    Ref<Image> symbolCare;
    Ref<Image> symbolFoodQuality;
    Ref<Image> symbolComfort;
    /// By status level.
    std::vector<Asset<Sprite>> iconsCondition;
    std::vector<Asset<Sprite>> iconsCare;
    std::vector<Asset<Sprite>> iconsFoodQuality;
    std::vector<Asset<Sprite>> iconsComfort;
    std::vector<Asset<Sprite>> arrowsConditionTrend;
    Ref<ClipboardCollectObject> collectCondition;
    Ref<ClipboardCollectObject> collectFoodQuality;
    Ref<ClipboardCollectObject> collectCare;
    Ref<ClipboardCollectObject> collectComfort;

    VETORA_FIELDS(Component, objHelperActive, objHelperInactive, symbolCondition, symbolConditionTrendUp,
                  symbolConditionTrendDown, symbolCare, symbolFoodQuality, symbolComfort, iconsCondition, iconsCare,
                  iconsFoodQuality, iconsComfort, arrowsConditionTrend, collectCondition, collectFoodQuality,
                  collectCare, collectComfort)

public:
    void SetData(const ReportData& report);
    /// Condition, food quality, care, comfort; empty before the first `SetData`.
    std::vector<Ref<ClipboardCollectObject>> GetCollectObjects() const { return collectObjects; }

private:
    std::vector<Ref<ClipboardCollectObject>> collectObjects;
};

} // namespace vetora
