/*
 * Looks the Button up anew on each call, so callers test the result for null.
 */
#include "ui/actionbar/ActionButton.h"

#include "engine/scene/Object.h"

namespace vetora {

Button* ActionButton::button() const {
    return GetObject().Get<Button>();
}

} // namespace vetora
