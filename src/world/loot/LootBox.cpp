/*
 * Turns a tap on a loot box into its opening animation, and the end of animation states into calls
 * to the spawner or the timer box. The content is paid when the state ends, not on the tap.
 */
#include "world/loot/LootBox.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "world/loot/BoxTimer.h"
#include "world/loot/LootSpawner.h"

namespace vetora {

bool LootBox::OnClick() {
    if (clicked)
        return true;
    clicked = true;
    if (Animator* animator = GetObject().Get<Animator>())
        animator->SetBool("open", true);
    LootSpawner::OnLootClicked(*this);
    return true;
}

void LootBox::OnOpened() {
    LootSpawner::OnLootOpened(*this);
}

void LootBox::OnRemoved() {
    GetObject().Destroy();
}

void LootEvents::OnExit(Animator& animator, const StateInfo& /*state*/) {
    // The timer events come first because they need no LootBox on the animated object.
    switch (animEvent) {
    case LootEventType::timerBoxOpened: BoxTimer::OnOpened(); return;
    case LootEventType::timerBoxReload: BoxTimer::OnReload(); return;
    default: break;
    }
    LootBox* box = animator.GetObject().Get<LootBox>();
    if (!box)
        return;
    if (animEvent == LootEventType::lootBoxOpened)
        LootSpawner::OnLootOpened(*box);
    else
        box->OnRemoved();
}

} // namespace vetora
