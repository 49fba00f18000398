/*
 * Flies the camera once around the marker in `seconds`. Circle remembers the camera mode and
 * starts the flight, OnLateFrame moves the orbit on each frame, and its last pass hands the camera
 * back in the remembered mode. A value in `flown`, even 0, means that a flight is running, so a
 * second Circle is ignored.
 */
#include "app/lawn/LawnTour.h"

#include "engine/scene/Time.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CamOrbit.h"

#include <algorithm>

namespace vetora {
namespace {

constexpr float blendSeconds = 0.8F;

} // namespace

void LawnTour::Circle() {
    if (flown || !CamControl::IsAtTarget())
        return;
    flown = 0;
    modeBefore = CamControl::mode;
    shield->SetActive(true);
    CamOrbit::SetCenter(*center, noRotation, CamControl::GetCamera());
    CamOrbit::FreezeLerpStart();
    CamControl::SetMode(CamMode::fix, CamControl::GetCurrentPosition(), 0);
}

void LawnTour::Roam() {
    if (CamControl::mode != CamMode::free)
        CamControl::SetFreeMode(false);
}

void LawnTour::OnLateFrame() {
    if (!flown)
        return;
    *flown += Time::Delta();
    if (*flown < seconds) {
        CamOrbit::SetRot(startAngles.x + 360 * SmoothStep(*flown / seconds), startAngles.y);
        // Rises from 0 to 1 over the first 0.8 seconds and falls again over the last: in a flight
        // of 6 seconds, 0.4 and 5.6 both give 0.5.
        const float blend = Clamp01(std::min(*flown, seconds - *flown) / blendSeconds);
        CamOrbit::LerpToTarget(CamOrbit::GetCurrentPosition(), SmoothStep(blend));
        return;
    }
    flown.reset();
    shield->SetActive(false);
    CamOrbit::ReleaseCam(false);
    CamControl::SetMode(modeBefore, CamControl::GetCurrentPosition(), 0);
}

} // namespace vetora
