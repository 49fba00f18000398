/*
 * Switches its own object on and off with the store's busy state and runs the dots in between. One
 * listener, joined at creation, stays to wake the object; the other, which also hides it, is
 * joined and left as the object is enabled and disabled.
 */
#include "ui/start/BusyOverlay.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "store/IngameStore.h"

#include <string>

namespace vetora {

using Store::IngameStore;

void BusyOverlay::OnCreated() {
    // Hidden, the overlay no longer hears the store itself; this wakes it when the store turns busy again.
    IngameStore::OnBusyStateChange.Join(this, [this](bool busy) {
        if (busy && !GetObject().IsActive())
            GetObject().SetActive(true);
    });
    if (!IngameStore::busy)
        GetObject().SetActive(false);
}

void BusyOverlay::OnEnabled() {
    IngameStore::OnBusyStateChange.JoinOnce(this, &BusyOverlay::OnBusy);
    if (IngameStore::busy)
        ShowDots();
}

void BusyOverlay::OnDisabled() {
    IngameStore::OnBusyStateChange.Leave(this, &BusyOverlay::OnBusy);
}

void BusyOverlay::OnBusy(bool busy) {
    GetObject().SetActive(busy);
}

void BusyOverlay::OnFrame() {
    busyCounter += busySpeed * Time::Delta();
    // Keeps the index within 0 to 3, as at() throws beyond it. At 1.2 steps a second, a round
    // takes about 3.3 seconds.
    if (busyCounter >= static_cast<float>(busyStrings.size()))
        busyCounter = 0;
    ShowDots();
}

void BusyOverlay::ShowDots() {
    if (text)
        text->SetText(std::string(busyStrings.at(static_cast<std::size_t>(busyCounter))));
}

} // namespace vetora
