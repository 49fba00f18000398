/*
 * Passes a reward's text to its widget on each call, but its picture only when there is one.
 */
#include "progression/quests/RewardLabel.h"

#include "platform/toolkit/Helper.h"

namespace vetora {

void RewardLabel::SetData(const Asset<Sprite>& sprite, std::string text) {
    if (sprite)
        Tools::Helper::TrySetSprite(icon, sprite);
    Tools::Helper::TrySetText(txt, std::move(text));
}

} // namespace vetora
