#include "world/discharge/Discharge.h"

#include "core/patients/AnimalData.h"

namespace vetora {

void Discharge::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    UIGroup::Show(show, newState, lastState, instant);
}

void Discharge::OnFxDone(Fx& /*done*/) {}

void Discharge::OnDischargeTeleport(bool /*complete*/) {}

void Discharge::OnFrame() {
    Poll();
}

} // namespace vetora
