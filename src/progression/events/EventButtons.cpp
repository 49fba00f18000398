/*
 * Queues buttons by type and lets them onto the bar one at a time, by cloning switched-off
 * templates. AddButton looks for a shown button first, then a queued one, and queues a new entry
 * if it finds neither. OnFrame hands the front entry to Make, which lists it among the active
 * buttons. A button told to go stays listed there until it calls OnRemoveAniDone or the bar is
 * reset.
 */
#include "progression/events/EventButtons.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/services/Options.h"
#include "progression/events/EventButton.h"
#include "ui/ingame/GlobalIndicators.h"
#include "ui/ingame/IngameUI.h"

#include <algorithm>

namespace vetora {
namespace {

template <class Entries>
auto FindType(Entries& entries, EventButtonType type) {
    return std::find_if(entries.begin(), entries.end(),
                        [type](const EventButtonInfo& entry) { return entry.type == type; });
}

} // namespace

void EventButtons::OnCreated() {
    for (EventButton* button : GetObject().GetAllBelow<EventButton>(Search::all)) {
        templates.emplace_back(button);
        // The template is switched off but stays in place, since Make puts each clone under the
        // same parent.
        button->GetObject().SetActive(false);
    }
}

void EventButtons::AddButton(EventButtonType type, int count, bool overrideCount, bool playSoundIfAlreadyVisible) {
    GlobalIndicators::Show(type, count > 0);
    if (const auto shown = FindType(activeButtons, type); shown != activeButtons.end() && shown->button) {
        EventButton& button = *shown->button;
        // With 3 on the badge and a call for 2, overriding leaves 2, adding gives 5.
        button.SetCounter(overrideCount ? count : button.count + count);
        shown->count = button.count;
        if (playSoundIfAlreadyVisible)
            PlaySound(button);
        return;
    }
    if (const auto queued = FindType(pending, type); queued != pending.end()) {
        queued->count = overrideCount ? count : queued->count + count;
        return;
    }
    pending.push_back({type, nullptr, count});
}

void EventButtons::RemoveButton(EventButtonType type) {
    GlobalIndicators::Show(type, false);
    if (const auto shown = FindType(activeButtons, type); shown != activeButtons.end() && shown->button)
        shown->button->Remove();
    if (const auto queued = FindType(pending, type); queued != pending.end())
        pending.erase(queued);
}

void EventButtons::Reset() {
    for (const EventButtonInfo& entry : activeButtons)
        if (entry.button)
            entry.button->GetObject().Destroy();
    activeButtons.clear();
    pending.clear();
}

void EventButtons::OnButton(EventButton& button) {
    if (IngameUI::OnEventButton(button.type))
        button.Remove();
}

void EventButtons::OnRemoveAniDone(EventButton& button) {
    button.GetObject().Destroy();
    std::erase_if(activeButtons, [&](const EventButtonInfo& entry) { return entry.button == &button; });
}

void EventButtons::OnFrame() {
    if (pending.empty())
        return;
    // The counter runs down only while something waits. It starts at 0, so the first button enters
    // on the first frame that finds a queue.
    pendingCounter -= Time::Delta();
    if (pendingCounter > 0)
        return;
    pendingCounter = newButtonDelay;
    // A copy, since erasing the front would leave a reference to a different entry or to none.
    const EventButtonInfo entry = pending.front();
    pending.erase(pending.begin());
    Make(entry);
}

void EventButtons::Make(const EventButtonInfo& entry) {
    const auto original = std::find_if(templates.begin(), templates.end(), [&](const Ref<EventButton>& button) {
        return button && button->type == entry.type;
    });
    // The entry has already left the queue, so a type without a template is dropped and no button
    // appears.
    if (original == templates.end())
        return;
    const Object& model = (*original)->GetObject();
    Object& copy = model.Clone(model.Parent());
    copy.SetActive(true);
    auto& button = copy.Require<EventButton>();
    button.Init(*this, entry.count);
    activeButtons.push_back({entry.type, &button, entry.count});
    PlaySound(button);
}

void EventButtons::PlaySound(const EventButton& button) const {
    if (button.sound && Options::playSounds && audioSource)
        audioSource->PlayOneShot(button.sound);
}

} // namespace vetora
