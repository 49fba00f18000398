#include "ui/ingame/LevelUp.h"

#include "core/player/PlayerData.h"
#include "core/rewards/RewardData.h"
#include "core/session/Game.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/services/Options.h"
#include "ui/rewards/UIRewards.h"

#include <string>

namespace vetora {

void LevelUp::OnCreated() {
    if (txtLevel)
        txtLevel->GetObject().SetActive(false);
    animation = GetObject().Get<ClipPlayer>();
    audio = GetObject().Get<AudioSource>();
    PlayerData::onLevelUp.Join(this, &LevelUp::OnLevelUp);
    // A reward still waiting when play stops would be paid outside the session and again by the next load's offer.
    // The points that fly home as the session stops may raise the level once more: that reward waits for the offer.
    Game::OnGameEvent.Join(this, [this](Game::Event event) {
        if (event == Game::Event::stopGame) {
            counter = -1;
            stopping = true;
        } else if (event == Game::Event::gamestartPreLoad) {
            stopping = false;
        }
    });
    counter = -1;
}

void LevelUp::OnLevelUp(int level) {
    if (stopping || !Game::isPlaying)
        return;
    if (txtLevel) {
        txtLevel->SetText(std::to_string(static_cast<long long>(level) + 1));
        txtLevel->GetObject().SetActive(true);
    }
    if (animation)
        animation->Play();
    if (audio && Options::playSounds)
        audio->Play();
    counter = delayDiamond;
}

void LevelUp::OnFrame() {
    if (counter <= 0)
        return;
    counter -= Time::Delta();
    if (counter > 0)
        return;
    const Vec2 origin = rewardOrigin ? Vec2(rewardOrigin->Position()) : Vec2(GetObject().Position());
    UIRewards::Add(FlyingObjectType::diamond, RewardData::GetDiamonds(RewardOrigin::levelUp), origin);
    UIRewards::Add(FlyingObjectType::coin, RewardData::GetCoins(RewardOrigin::levelUp), origin);
    PlayerData::OnLevelUpRewarded();
}

} // namespace vetora
