/*
 * Shows the sprite for a level but keeps the level itself unclamped: with four icons, level 6
 * shows icon 3 while value() gives 6.
 */
#include "ui/components/AnimalStatusIcon.h"

#include <algorithm>

namespace vetora {

void AnimalStatusIcon::SetValue(int level) {
    shown = level;
    if (!image || icons.empty())
        return;
    const int last = static_cast<int>(icons.size()) - 1;
    image->SetSprite(icons[static_cast<std::size_t>(std::clamp(level, 0, last))]);
}

} // namespace vetora
