/*
 * Shows a running quest in a copy of the slot template and passes its collect button on to
 * QuestSystem. SetQuest merely stores the quest; the next late frame fills in the texts, icon and
 * reward labels and sets the show animation going. Later counts arrive through UpdateProgress.
 * After a successful collection the slot closes, and it is the animator's event, not the closing
 * call, that makes QuestSystem remove and destroy it.
 */
#include "progression/quests/QuestSlot.h"

#include "core/audio/SoundPlayer.h"
#include "core/session/Game.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/quests/QuestSystem.h"
#include "store/IngameStore.h"

#include <fmt/format.h>

namespace vetora {

void QuestSlot::SetQuest(QuestInfo& info, bool isNew) {
    // The pointer is used in the late frame, so the quest must stay at its address until then. A
    // second call before that replaces the first.
    pendingInfo = &info;
    pendingNew = isNew;
}

void QuestSlot::OnLateFrame() {
    if (!pendingInfo)
        return;
    const QuestInfo* info = pendingInfo;
    pendingInfo = nullptr;
    Apply(*info, pendingNew);
}

void QuestSlot::Apply(const QuestInfo& info, bool isNew) {
    SetAnimatorBool("new", isNew);
    const int target = info.GetTargetValue();
    Tools::Helper::TrySetText(txtDescription,
                              ReplaceAll(LocaManager::GetString(info.locaID), "%COUNT%", std::to_string(target)));
    Tools::Helper::TrySetSprite(icon, info.icon);
    // FindSlot matches on this id, so no progress update reaches the slot earlier; the count read
    // at the end of this method makes up for that.
    quest = info.id;
    // Must be set before UpdateProgress, which picks its number by the action.
    action = info.action();
    holiday = info.holiday;
    for (const Ref<RewardLabel>& label : labels)
        if (label)
            label->GetObject().SetActive(false);
    for (const RewardInfo& reward : info.rewards)
        AddLabel(reward, info.numCompleted());
    UpdateProgress(info.currentCount(), target);
    if (!quest.empty())
        SetAnimatorBool("show", true);
}

void QuestSlot::AddLabel(const RewardInfo& reward, int repetition) {
    // An unlock gets no label, and so no error for a missing template either.
    if (reward.type == RewardType::unlock)
        return;
    const RewardLabel* original = GetLabel(reward.type);
    if (!original) {
        Log::Error("QuestSlot.SetQuest: label missing for {}", NameOf(reward.type));
        return;
    }
    const Object& model = original->GetObject();
    auto* label = Instantiater::Instantiate<RewardLabel>(model, model.Parent(), true);
    if (!label)
        return;
    Asset<Sprite> picture;
    switch (reward.type) {
    case RewardType::xp:
    case RewardType::coins:
    case RewardType::diamonds: break;
    case RewardType::storeItem: picture = Game::GetItemIcon(reward.stringValue); break;
    case RewardType::decoItem: picture = reward.spriteValue; break;
    default:
        Log::Error("QuestSlot.SetQuest: missing logic for {}", NameOf(reward.type));
        label->GetObject().SetActive(false);
        return;
    }
    label->SetData(picture, std::to_string(reward.GetIntValue(repetition)));
}

void QuestSlot::UpdateProgress(int countCurrent, int countTarget) {
    // For have_coins the store's balance stands in for the quest's own count.
    const int current = action == ActionType::have_coins ? Store::IngameStore::coins : countCurrent;
    Tools::Helper::TrySetText(txtProgress, fmt::format("{}/{}", current, countTarget));
    const bool done = current >= countTarget;
    if (progressSlider) {
        progressSlider->GetObject().SetActive(!done);
        // With 3 of 10 the bar stands at 0.3. A target of 0 skips the division and gives a full
        // bar.
        progressSlider->SetValue(countTarget > 0 ? static_cast<float>(current) / static_cast<float>(countTarget) : 1.F);
    }
    Tools::Helper::TrySetActive(objCollect, done);
}

void QuestSlot::OnCollect() {
    const Vec3 from = rewardSpawnPoint ? rewardSpawnPoint->Position() : GetObject().Position();
    if (!QuestSystem::CollectRewards(quest, Vec2(from.x, from.y)))
        return;
    // QuestSystem holds back waiting quests while a listed slot has this flag, so new ones slide
    // in once this one has gone.
    collected = true;
    Close();
    SoundPlayer::Play(SoundType::collectQuest);
}

void QuestSlot::Close() {
    SetAnimatorBool("show", false);
}

void QuestSlot::SetTimer(const std::string& text) {
    Tools::Helper::TrySetActive(objTimer, !text.empty());
    Tools::Helper::TrySetText(txtTimer, text);
}

RewardLabel* QuestSlot::GetLabel(RewardType type) const {
    for (const Ref<RewardLabel>& label : labels)
        if (label && label->IsType(type))
            return label.Get();
    return nullptr;
}

void QuestSlot::OnAnimEvent(UIAnimEventType type) {
    // Either event ends the slot, but the flag lets just the first one through, so OnSlotHidden
    // runs once per slot.
    if ((type != UIAnimEventType::leftHide && type != UIAnimEventType::hidden) || hidden)
        return;
    hidden = true;
    QuestSystem::OnSlotHidden(*this);
}

void QuestSlot::SetAnimatorBool(std::string_view name, bool value) const {
    if (auto* animator = GetObject().Get<Animator>())
        animator->SetBool(name, value);
}

} // namespace vetora
