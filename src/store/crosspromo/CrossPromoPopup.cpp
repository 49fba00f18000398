/*
 * Counts how long the button is held and opens the link once the time is reached. SetLink prepares
 * the gate, OnDown notes the start, OnFrame compares it with the clock, and OnUp sets the count
 * back.
 */
#include "store/crosspromo/CrossPromoPopup.h"

#include "device/Clock.h"
#include "device/Links.h"
#include "store/crosspromo/CrossPromo.h"

#include <algorithm>
#include <cmath>

namespace vetora::CrossPromotion {
namespace {

void SetFont(Text* text, const Asset<Font>& font) {
    if (text && font)
        text->SetFont(font);
}

} // namespace

void CrossPromoPopup::Init(const Options& options) {
    if (textParentPopup)
        textParentPopup->SetText(options.textParentPopup);
    if (textParentButton)
        textParentButton->SetText(options.textParentButton);
    SetFont(textParentPopup.Get(), options.fontParentPopup);
    SetFont(textParentButton.Get(), options.fontParentButton);
    SetFont(textCounter.Get(), options.fontParentCounter);
    SetTime(0);
}

void CrossPromoPopup::SetTime(float time) {
    counter = std::clamp(time, 0.F, timerLength + .1F);
    // Rounds up, so 1.2 seconds held shows 4, and 0 appears only when the full five are reached.
    if (textCounter)
        textCounter->SetText(std::to_string(std::max(0, static_cast<int>(std::ceil(timerLength - counter)))));
}

void CrossPromoPopup::SetLink(const std::string& newLink) {
    SetTime(0);
    link = newLink;
    down = false;
}

void CrossPromoPopup::OnDown() {
    down = true;
    timeStart = device::Clock::Get().UtcNow();
}

void CrossPromoPopup::OnUp() {
    down = false;
    SetTime(0);
}

void CrossPromoPopup::Close() {
    onCloseButton();
}

void CrossPromoPopup::OnFrame() {
    if (!down)
        return;
    // Taken from the clock and not summed over frames; a clock set back gives a negative time,
    // which SetTime clamps to 0.
    SetTime(static_cast<float>((device::Clock::Get().UtcNow() - timeStart).TotalSeconds()));
    if (counter < timerLength)
        return;
    // Cleared before the link opens, so one hold opens it once.
    down = false;
    if (link.empty())
        CrossPromo::OnFacebook();
    else
        device::Links::Get().Open(link);
    onCloseButton();
}

} // namespace vetora::CrossPromotion
