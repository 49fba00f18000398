#pragma once

#include "core/rewards/RewardInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/quests/ActionType.h"
#include "progression/quests/RewardLabel.h"
#include "progression/seasons/Holiday.h"
#include "ui/screens/IAnimEventsListener.h"

#include <string>
#include <vector>

namespace vetora {

struct QuestInfo;

/// One running quest on the quest screen: what it asks, what it pays, how far it is, and the button that collects it.
/// Its animator has the bools "new", for a quest that slides in, and "show", and reports `leftHide` once it has gone.
class QuestSlot final : public Component, public IAnimEventsListener {
public:
    Ref<Text> txtDescription;
    Ref<Image> icon;
    /// One template per kind of reward, switched off; each reward gets a copy.
    std::vector<Ref<RewardLabel>> labels;
    Ref<Slider> progressSlider;
    Ref<Text> txtProgress;
    Ref<Object> objTimer;
    Ref<Text> txtTimer;
    Ref<Object> objCollect;
    /// Where collected rewards fly from.
    Ref<Object> rewardSpawnPoint;

    VETORA_FIELDS(Component, txtDescription, icon, labels, progressSlider, txtProgress, objTimer, txtTimer, objCollect,
                  rewardSpawnPoint)

public:
    /// The quest's id once it is shown.
    std::string quest;
    /// Collected and closing.
    bool collected = false;
    Holiday holiday = Holiday::undef;
    bool hidden = false;
    ActionType action = ActionType::undef;

    /// Shows the quest in the slot's next late step.
    void SetQuest(QuestInfo& info, bool isNew);
    void UpdateProgress(int countCurrent, int countTarget);
    /// The collect button.
    void OnCollect();
    void Close();
    /// An empty text hides the timer.
    void SetTimer(const std::string& text);
    RewardLabel* GetLabel(RewardType type) const;
    void OnAnimEvent(UIAnimEventType type) override;

private:
    void OnLateFrame() override;
    void Apply(const QuestInfo& info, bool isNew);
    void AddLabel(const RewardInfo& reward, int repetition);
    void SetAnimatorBool(std::string_view name, bool value) const;

    QuestInfo* pendingInfo = nullptr;
    bool pendingNew = false;
};

} // namespace vetora
