/*
 * Prepares a tappable component at start by checking its object's layer and filling in a missing
 * target.
 */
#include "platform/input/IClickable.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "platform/input/IClickTarget.h"

namespace vetora {

void IClickable::ReportNotClickable() const {
    Log::Error("Clickable: {} layer not set to clickable!", GetObject().Name());
}

void IClickable::OnStarted() {
    // A wrong layer is only logged, and the target is still set up.
    if (GetObject().Layer() != clickableLayer)
        ReportNotClickable();
    if (!target)
        target = GetObject().Get<IClickTarget>();
}

} // namespace vetora
