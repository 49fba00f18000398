/*
 * Switches scene objects on and off by event button type, after hiding them all at creation.
 */
#include "ui/ingame/GlobalIndicators.h"

#include "engine/scene/Object.h"

namespace vetora {

void GlobalIndicators::OnCreated() {
    instance = this;
    for (const GlobalIndicator& indicator : indicators)
        if (indicator.obj)
            indicator.obj->SetActive(false);
}

void GlobalIndicators::Show(EventButtonType type, bool show) {
    if (!instance)
        return;
    // Does not stop at the first match, so several objects can share one type.
    for (const GlobalIndicator& indicator : instance->indicators)
        if (indicator.type == type && indicator.obj)
            indicator.obj->SetActive(show);
}

} // namespace vetora
