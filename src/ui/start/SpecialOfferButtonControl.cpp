/*
 * Each button polls its own offer and settles with the others, through the static activeButton and
 * waitingButtons, which of them is on screen. OnFrame counts down a pause and runs Poll, which
 * calls Down while the offer holds and the button is hidden, and Up once a shown button's offer
 * has ended. Down takes the place or joins the queue; Up frees the place and hands it to the best
 * of the queue. Until Init has run, Poll does nothing but wait.
 */
#include "ui/start/SpecialOfferButtonControl.h"

#include "core/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "progression/seasons/TimedIds.h"
#include "store/IngameStore.h"
#include "ui/screens/UIManager.h"

#include <algorithm>

namespace vetora {

using Store::IngameStore;

void SpecialOfferButtonControl::OnCreated() {
    if (objectToDisplay)
        objectToDisplay->SetActive(false);
    else
        Log::Error("SpecialOfferButtonControl.Awake: no controlled object set!");
}

void SpecialOfferButtonControl::OnDestroyed() {
    // Dead references go along with this button's own. The place is only emptied here; a waiting
    // button whose offer still holds takes it at its own next Poll.
    std::erase_if(waitingButtons,
                  [this](const Ref<SpecialOfferButtonControl>& button) { return !button || button.Get() == this; });
    if (IsShown())
        activeButton = nullptr;
}

void SpecialOfferButtonControl::Init() {
    if (initialized)
        return;
    // Set before the check, so a bad id is reported once and not looked up again.
    initialized = true;
    if (storeID.empty() || !IngameStore::GetItem(storeID)) {
        Log::Error("SpecialOfferButtonControl.Init: id \"{}\" not found!", storeID);
        SetEnabled(false);
    }
}

void SpecialOfferButtonControl::OnFrame() {
    if (!IngameStore::instance || !TimedIds::instance)
        return;
    // The pause starts at 0, so the first frame with both services present polls at once; after
    // that Poll's result, 1 or 3 seconds, sets it.
    pauseValue -= Time::Delta();
    if (pauseValue > 0)
        return;
    pauseValue = Poll();
}

float SpecialOfferButtonControl::Poll() {
    if (!initialized)
        return 1;
    if (IngameStore::GetItemAvailability(storeID) != Store::Availability::available) {
        if (IsShown())
            Up();
        return 3;
    }
    const int timeLeft = TimedIds::instance->GetTimeLeft(timerID);
    if (timeLeft == 0) {
        if (IsShown())
            Up();
        return 3;
    }
    if (IsShown()) {
        if (timerText)
            timerText->SetText(TimedIds::Format(timeLeft));
    } else {
        Down();
    }
    return 1;
}

void SpecialOfferButtonControl::Down() {
    const auto waiting = [this] {
        return std::ranges::find_if(waitingButtons, [this](const auto& button) { return button.Get() == this; });
    };
    // A tie stays with the button already shown: against an active priority of 2, another 2 waits
    // and a 3 takes over. Poll repeats this call while the button waits, hence the test that keeps
    // it from being queued twice.
    if (activeButton && !IsShown() && activeButton->priority >= priority) {
        if (waiting() == waitingButtons.end())
            waitingButtons.emplace_back(this);
        Activate(false);
        return;
    }
    if (const auto found = waiting(); found != waitingButtons.end())
        waitingButtons.erase(found);
    // The displaced button is queued again, so that Up can bring it back.
    if (activeButton && !IsShown()) {
        waitingButtons.push_back(activeButton);
        activeButton->Activate(false);
    }
    activeButton = this;
    Activate(true);
    Log::Info("SpecialOfferButtonControl.Down: activate {}", GetObject().Name());
}

void SpecialOfferButtonControl::Up() {
    Activate(false);
    if (IsShown())
        activeButton = nullptr;
    // Has to come before the sort, because Compare gets both references dereferenced.
    std::erase_if(waitingButtons, [](const Ref<SpecialOfferButtonControl>& button) { return !button; });
    if (waitingButtons.empty())
        return;
    Log::Info("SpecialOfferButtonControl.Up: activate {}", waitingButtons.front()->GetObject().Name());
    // Being stable, the sort leaves equal priorities in the order in which they queued.
    std::ranges::stable_sort(waitingButtons, [](const auto& a, const auto& b) { return Compare(*a, *b) < 0; });
    activeButton = waitingButtons.front();
    waitingButtons.erase(waitingButtons.begin());
    activeButton->Activate(true);
}

void SpecialOfferButtonControl::Activate(bool active) {
    if (objectToDisplay)
        objectToDisplay->SetActive(active);
    if (timerText)
        timerText->SetText({});
}

void SpecialOfferButtonControl::OnButton() {
    SoundPlayer::Play(SoundType::button);
    if (UIManager::instance)
        UIManager::instance->ShowStore(storeView, storeItem, std::string(), UIStateStyle::instant);
}

int SpecialOfferButtonControl::Compare(const SpecialOfferButtonControl& a, const SpecialOfferButtonControl& b) {
    return a.priority == b.priority ? 0 : a.priority < b.priority ? 1 : -1;
}

} // namespace vetora
