/*
 * Compares the tester's answer with `state` in each frame and switches the objects only when the
 * two differ.
 */
#include "platform/services/ConditionalActive.h"

#include "engine/scene/Object.h"
#include "platform/services/OnlineTester.h"

namespace vetora {

void ConditionalActive::SetVisibility(bool visible) {
    // Empty references are skipped; `state` changes even if the list is empty.
    for (const Ref<Object>& shown : objects)
        if (shown)
            shown->SetActive(visible);
    state = visible;
}

void ConditionalActive::OnFrame() {
    bool wanted = false;
    switch (type) {
    case ConditionalActiveType::online: wanted = OnlineTester::online(); break;
    case ConditionalActiveType::offline: wanted = !OnlineTester::online(); break;
    default: return;
    }
    if (wanted != state)
        SetVisibility(wanted);
}

} // namespace vetora
