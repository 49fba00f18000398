#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "progression/daily/DailyReward.h"
#include "progression/daily/DailyRewardEntry.h"
#include "progression/events/EventButton.h"
#include "progression/events/EventButtons.h"
#include "progression/photo/PhotoPerspective.h"
#include "progression/photo/PhotoStudio.h"
#include "progression/seasons/SeasonManager.h"
#include "progression/seasons/SeasonalActive.h"
#include "progression/seasons/SeasonalMaterial.h"
#include "progression/seasons/SeasonalSprite.h"
#include "progression/seasons/TimedIds.h"

namespace vetora {

void RegisterProgressionComponents(ComponentRegistry& registry) {
    registry.Add<DailyReward>("DailyReward");
    registry.Add<DailyRewardEntry>("DailyRewardEntry");
    registry.AddAction("OnCollect", &DailyRewardEntry::OnCollect);
    registry.Add<EventButton>("EventButton");
    registry.AddAction("OnClick", &EventButton::OnClick);
    registry.Add<EventButtons>("EventButtons");
    registry.Add<Photography::PhotoPerspective>("PhotoPerspective");
    registry.Add<Photography::PhotoStudio>("PhotoStudio");
    registry.Add<Seasonal::SeasonManager>("SeasonManager");
    registry.Add<Seasonal::SeasonalActive>("SeasonalActive");
    registry.Add<Seasonal::SeasonalMaterial>("SeasonalMaterial");
    registry.Add<Seasonal::SeasonalSprite>("SeasonalSprite");
    registry.Add<TimedIds>("TimedIds");
}

} // namespace vetora
