/*
 * Applies the first fitting config's flag to the listed objects whenever the season or holiday is
 * reported.
 */
#include "progression/seasons/SeasonalActive.h"

namespace vetora::Seasonal {

void SeasonalActive::OnSeasonUpdate(Season /*season*/, Holiday /*holiday*/) {
    const SeasonalActivation* config = FirstFitting(configs);
    const bool active = config ? config->active : standardActive;
    if (controlledObjects.empty()) {
        GetObject().SetActive(active);
        return;
    }
    // Empty references are skipped, yet still count as a list above.
    for (const Ref<Object>& controlled : controlledObjects)
        if (controlled)
            controlled->SetActive(active);
}

} // namespace vetora::Seasonal
