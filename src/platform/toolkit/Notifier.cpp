/*
 * Shows a count as text and animates the badge when the count differs from the last one shown.
 */
#include "platform/toolkit/Notifier.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace vetora {

void Notifier::SetValue(int count) {
    if (count <= 0 && hideIfNotPositiv) {
        // Leaves `current` alone, so 3, 0, 3 does not play the clip for the second 3.
        GetObject().SetActive(false);
        return;
    }
    text->SetText(std::to_string(count));
    GetObject().SetActive(true);
    if (count == current)
        return;
    current = count;
    if (auto* player = GetObject().Get<ClipPlayer>())
        player->Play();
}

} // namespace vetora
