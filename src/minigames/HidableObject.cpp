/*
 * Switches a prop off or on; `Hide` never clears `hidden`, so a repeated show still works.
 */
#include "minigames/HidableObject.h"

#include "engine/scene/Object.h"

namespace vetora {

void HidableObject::Hide(bool hide) {
    if (hide) {
        GetObject().SetActive(false);
        hidden = true;
    } else if (hidden) {
        GetObject().SetActive(true);
    }
}

} // namespace vetora
