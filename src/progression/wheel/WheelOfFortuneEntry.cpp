/*
 * Poses one segment and gives it its icon; without an image it only turns.
 */
#include "progression/wheel/WheelOfFortuneEntry.h"

#include "engine/scene/Object.h"

namespace vetora {

void WheelOfFortuneEntry::Init(float rotation, const Asset<Sprite>& sprite) {
    GetObject().SetLocalEuler({0, 0, rotation});
    if (icon)
        icon->SetSprite(sprite);
}

} // namespace vetora
