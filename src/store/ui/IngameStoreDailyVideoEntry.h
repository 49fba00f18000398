#pragma once

#include "core/chart/IVideoTarget.h"
#include "core/chart/VideoButton.h"
#include "engine/base/Math.h"
#include "engine/ui/Text.h"
#include "store/ui/CurrencyObject.h"
#include "store/ui/IngameStoreBaseEntry.h"

#include <string>
#include <vector>

namespace vetora::StoreUI {

/// The store's free video of the day: its reward, the time to midnight, and the button that plays it.
class IngameStoreDailyVideoEntry final : public IngameStoreBaseEntry, public IVideoTarget {
public:
    Ref<VideoButton> button;
    /// Shown once today's video is used.
    Ref<Object> objDone;
    Ref<Object> newIndicator;
    Ref<Text> txtTimer;
    /// Where the reward flies from.
    Ref<Object> rewardOrigin;
    /// The coin and diamond displays.
    std::vector<CurrencyObject> currenciesContent;

    VETORA_FIELDS(IngameStoreBaseEntry, button, objDone, newIndicator, txtTimer, rewardOrigin, currenciesContent)

public:
    void Init(const std::string& newId, bool newIsNew) override;
    /// The store tells the timer which day's video it has shown.
    void MarkSeen() override;
    void OnVideoButton(VideoButtonState state, const std::string& param) override;
    void OnVideoDone(bool success);
    bool isEmpty() const { return false; }

    std::string id;
    Vec2 rewardPosition{};
    std::vector<Ref<Object>> contentObjects;
    float timerDelay = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override { RefreshTimer(); }
    /// A new day's video comes back while the store is open.
    void OnAvailabilityChanged(bool available, bool newPeriod);

    void UpdateStatus() const;
    void RefreshTimer();
};

} // namespace vetora::StoreUI
