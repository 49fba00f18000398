/*
 * Sets up one reward icon, places it along its path, drives its animator and pays it out. The icon
 * does not advance by itself: UIRewards runs its counter and state and calls these methods at the
 * right moments. The collected flag guards the payment: Init clears it, Collect pays only while it
 * is clear, and an icon destroyed before it is set logs an error.
 */
#include "ui/rewards/RewardIcon.h"

#include "core/items/Inventory.h"
#include "core/player/PlayerData.h"
#include "core/session/Game.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "store/IngameStore.h"
#include "ui/rewards/UIRewards.h"
#include "world/deco/DecoManager.h"

namespace vetora {

void RewardIcon::InitPrefab() {
    collected = true;
    GetObject().SetActive(false);
}

void RewardIcon::Init(const std::string& newId, const Asset<Sprite>& picture, int value, Vec2 start, Vec2 target,
                      Object* parent, float startCounter, float endWait) {
    Object& self = GetObject();
    self.SetActive(true);
    self.SetParent(parent, Keep::localPose);
    self.SetLocalScale(Vec3(0));
    startPos = start;
    targetPos = target;
    self.SetPosition({start.x, start.y, 0});
    collected = false;
    animator = self.Get<Animator>();
    state = State::wait;
    if (picture && icon)
        icon->SetSprite(picture);
    id = newId;
    rewardValue = value;
    counter = startCounter;
    waitEndDuration = endWait;
    // The time grows with the distance: a path half as long as the screen diagonal takes 0.6 of
    // the 1.2 seconds.
    flyDuration = glm::length(target - start) / UIRewards::screenDiagonal() * UIRewards::timeToFlyMax;
}

void RewardIcon::SetProgress(float progress) {
    if (type == FlyingObjectType::item)
        return;
    // The x runs evenly while the y follows the square, which bends the path: at progress 0.5 the
    // icon is halfway across but has covered only a quarter of the height.
    const float x = startPos.x + Clamp01(progress) * (targetPos.x - startPos.x);
    const float y = startPos.y + std::min(progress * progress, 1.F) * (targetPos.y - startPos.y);
    GetObject().SetPosition({x, y, 0});
}

void RewardIcon::SetTrigger(std::string_view name) const {
    if (animator)
        animator->SetTrigger(name);
}

void RewardIcon::SetBool(std::string_view name, bool value) const {
    if (animator)
        animator->SetBool(name, value);
}

// An item counts as one piece whatever rewardValue says. Kinds without a case pay nothing but are
// marked as collected too.
bool RewardIcon::Collect(bool save) {
    if (collected)
        return false;
    switch (type) {
    case FlyingObjectType::coin: Store::IngameStore::AddCoins(rewardValue, save); break;
    case FlyingObjectType::xp: PlayerData::AddXP(rewardValue); break;
    case FlyingObjectType::item: Inventory::AddItem(id, 1); break;
    case FlyingObjectType::diamond: Store::IngameStore::AddDiamonds(rewardValue, save); break;
    case FlyingObjectType::unlock: Game::OnUnlock(id); break;
    case FlyingObjectType::decoItem: DecoManager::AddItemAndPresent(id); break;
    default: break;
    }
    collected = true;
    return true;
}

bool RewardIcon::HasFlyState() const {
    return type == FlyingObjectType::coin || type == FlyingObjectType::xp || type == FlyingObjectType::diamond;
}

void RewardIcon::OnDestroyed() {
    if (!collected)
        Log::Error("RewardIcon.OnDestroy: destroyed before collected - {} of type {}", id, NameOf(type));
}

} // namespace vetora
