/*
 * Switches the confetti's emission on and off, with a countdown in OnFrame() that ends a party by
 * itself. Stopping emission leaves the pieces already in the air, which only an instant stop
 * clears.
 */
#include "ui/components/Party.h"

#include "core/audio/SoundPlayer.h"
#include "engine/scene/Time.h"

namespace vetora {

void Party::OnCreated() {
    instance = this;
    if (particles)
        particles->SetEmission(false);
}

void Party::StartParty() {
    if (particles) {
        particles->SetEmission(true);
        particles->Play();
    }
    // The sound and the countdown start even without particles.
    SoundPlayer::Play(SoundType::party);
    counter = maxDuration;
}

void Party::StopParty(bool instant) {
    if (!particles)
        return;
    particles->SetEmission(false);
    if (instant)
        particles->Clear();
}

void Party::OnFrame() {
    if (counter <= 0)
        return;
    counter -= Time::Delta();
    if (counter < 0 && particles)
        particles->SetEmission(false);
}

} // namespace vetora
