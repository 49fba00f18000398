/*
 * Slides the policy button in and out and shows the version beside the `start` state. `SetState`
 * activates the button, while `OnFrame` moves it and hides it after its slide out.
 */
#include "platform/services/OptionsMenuUI.h"

#include "device/Description.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace vetora {
namespace {

/// How far below its place the button starts its slide.
constexpr float slideDistance = 200;

} // namespace

void OptionsMenuUI::Init() {
    if (objStartButton) {
        objStartButton->SetActive(false);
        // Taken as the resting place of each slide, so `Init` must run while the button stands
        // there.
        posStartButton = objStartButton->LocalPosition();
    }
    if (objVersion)
        if (Text* text = objVersion->GetBelow<Text>(Search::all)) {
            // Without a description the text is just "v".
            const device::Description* description = device::Description::Find();
            text->SetText("v" + (description ? description->appVersion : std::string()));
        }
}

void OptionsMenuUI::SetState(OptionsMenu::State newState) {
    state = newState;
    const bool start = state == OptionsMenu::State::start;
    // Out of `start`, the button slides away before it hides.
    if (objStartButton && start)
        objStartButton->SetActive(true);
    if (objVersion)
        objVersion->SetActive(start);
}

void OptionsMenuUI::OnClick(Object& clicked) {
    if (objStartButton && &clicked == objStartButton.Get())
        OptionsMenu::ShowPolicy();
}

void OptionsMenuUI::OnFrame() {
    if (!objStartButton)
        return;
    if (state == OptionsMenu::State::start) {
        counterStartButton = std::min(counterStartButton + Time::Delta(), timeFadeStartButton);
    } else if (objStartButton->IsActiveSelf()) {
        // Counts down from wherever the slide stands, so a change of state halfway turns the
        // button round without a jump.
        counterStartButton -= Time::Delta();
        if (counterStartButton <= 0) {
            counterStartButton = 0;
            objStartButton->SetActive(false);
        }
    }
    // The button is 200 below its place at a counter of 0, 100 below at 0.25 and in its place at
    // 0.5, so a `timeFadeStartButton` of 0.5 ends the slide exactly there.
    const float y = posStartButton.y + (1 - 2 * counterStartButton) * -slideDistance;
    objStartButton->SetLocalPosition({posStartButton.x, y, posStartButton.z});
}

} // namespace vetora
