/*
 * Turns a tap into xp and coins that fly from the object's place on the screen, or from the
 * screen's centre if there is no main camera. Outside a running game the tap pays nothing and is
 * reported as not handled.
 */
#include "app/lawn/LawnTreat.h"

#include "core/audio/SoundPlayer.h"
#include "core/session/Game.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "ui/rewards/UIRewards.h"
#include "ui/screens/UIManager.h"

namespace vetora {

bool LawnTreat::OnClick(IClickable* /*clickable*/) {
    if (!Game::isPlaying || UIManager::currentState != UIStateID::ingame)
        return false;
    const Camera* camera = Camera::Main();
    const Vec2 place = camera ? Vec2(camera->WorldToScreen(GetObject().Position())) : UIRewards::screenCenter;
    SoundPlayer::Play(SoundType::reward);
    UIRewards::Add(FlyingObjectType::xp, xp, place);
    UIRewards::Add(FlyingObjectType::coin, coins, place);
    return true;
}

} // namespace vetora
