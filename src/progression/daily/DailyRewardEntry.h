#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "progression/daily/DailyRewardContent.h"

#include <vector>

namespace vetora {

/// One day of the calendar on screen: its content, the day and the amount or the decoration it gives, and the objects
/// of its three states. Its collect button lies among the active objects.
class DailyRewardEntry final : public Component {
public:
    using DailyRewardType = DailyRewardContent::DailyRewardType;

    /// Its place among the calendar's entries.
    int index = 0;
    DailyRewardContent content;
    std::vector<Ref<Object>> objActive;
    std::vector<Ref<Object>> objInactive;
    std::vector<Ref<Object>> objCollected;
    Ref<Text> label;
    Ref<Text> labelAmount;
    /// The decoration's name.
    Ref<Text> contentText;
    /// Shown in place of the main icon when a decoration day pays diamonds.
    Ref<Object> alternativeIcon;
    /// Carries an image, which shows the decoration on a decoration day.
    Ref<Object> mainIcon;
    /// Where the rewards fly from; its marker is hidden.
    Ref<Object> center;

    VETORA_FIELDS(Component, index, content, objActive, objInactive, objCollected, label, labelAmount, contentText,
                  alternativeIcon, mainIcon, center)

public:
    /// `day` counts from 0 since the game began.
    void Init(int day, bool collected, bool active, DailyRewardType type, int rotationIndex);
    void SetCollected(bool collected, bool active);
    Vec2 GetCenter() const;
    /// The collect button's action.
    void OnCollect();

private:
    /// The decoration that a decoration day shows, or empty when it pays diamonds.
    std::string ShownDecoration(bool collected, int rotationIndex) const;
    void ShowDiamonds() const;
};

} // namespace vetora
