/*
 * Shows or hides one store badge and, for a timed offer, keeps rewriting its text with the time
 * left. Init ends a running countdown, so SetTimer has to come after it; from then on OnFrame
 * drives Refresh until the countdown ends.
 */
#include "store/ui/SpecialAdvert.h"

#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/loca/LocaManager.h"
#include "progression/seasons/TimedIds.h"

namespace vetora::StoreUI {

void SpecialAdvert::Init(bool active, const std::string& value, Store::CurrencyType currency) {
    refreshing = false;
    if (!active) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    if (text)
        text->SetText(rawTextLocaID.empty() ? value
                                            : ReplaceAll(LocaManager::GetString(rawTextLocaID), "%VALUE%", value));
    for (const CurrencyDependent& dependent : currencyDependents)
        dependent.SetActive(currency);
}

void SpecialAdvert::SetTimer(const std::string& newTimerID) {
    timerID = newTimerID;
    pauseValue = 0;
    refreshing = true;
    Refresh();
}

void SpecialAdvert::OnFrame() {
    if (refreshing)
        Refresh();
}

void SpecialAdvert::Refresh() {
    // The first call after SetTimer writes at once, as pauseValue starts at 0. Later, with frames
    // of 0.25 s, three are skipped and the fourth writes again.
    pauseValue -= Time::Delta();
    if (pauseValue > 0)
        return;
    if (timerID.empty() || !text) {
        refreshing = false;
        return;
    }
    // Without TimedIds the value is -1, which keeps the countdown going, since only 0 ends it.
    const int left = TimedIds::instance ? TimedIds::instance->GetTimeLeft(timerID) : -1;
    text->SetText(TimedIds::Format(left));
    pauseValue = 1;
    if (left == 0)
        refreshing = false;
}

} // namespace vetora::StoreUI
