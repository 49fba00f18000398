/*
 * Plays a patient's farewell and then takes the view out of the room. Show notes the patient and
 * starts a countdown, OnFrame runs it down, and StartFarewell spawns the effect whose end leads to
 * a teleport and the return to the ingame state. From there on control passes through callbacks,
 * so the later steps check again that the patient is still there.
 */
#include "world/discharge/Discharge.h"

#include "core/movement/MoverTigger.h"
#include "core/patients/AnimalData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/camera/CamControl.h"
#include "platform/toolkit/Instantiater.h"
#include "ui/screens/UIManager.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

#include <stdexcept>

namespace vetora {

void Discharge::CheckContent() const {
    if (!fxTemplateHealed || !fxTemplateReferred)
        throw std::runtime_error("both farewells need an effect, or the screen never ends");
}

void Discharge::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    if (show) {
        AnimalData* patient = Room::selectedAnimal();
        if (patient)
            patient->StartDischargement();
        healed = patient && patient->healed();
        animal = patient;
        time = delay;
    } else if (fx) {
        // The farewell was left: the effect plays on, and its end takes nobody out of the room.
        fx->ResetCallback();
    }
    UIGroup::Show(show, newState, lastState, instant);
}

void Discharge::OnFrame() {
    // Once the countdown has run out, this keeps the farewell from starting again until the next
    // Show.
    if (!uiActive() || time <= 0)
        return;
    time -= Time::Delta();
    Poll();
    if (time <= 0)
        StartFarewell();
}

void Discharge::StartFarewell() {
    AnimalData* patient = Room::selectedAnimal();
    if (!patient)
        return;
    patient->SetTrigger(healed ? MoverTigger::healed : MoverTigger::referred, true);
    const Asset<Template>& fxTemplate = healed ? fxTemplateHealed : fxTemplateReferred;
    if (!fxTemplate)
        return;
    Object& made = Instantiater::Instantiate(*fxTemplate, nullptr, true);
    made.SetPosition(patient->GetObject().Position());
    fx = made.Get<Fx>();
    if (!fx)
        return;
    // A screen that is already fading out was left: its farewell plays, and takes nobody out of the room.
    if (!uiShow()) {
        fx->Init([](Fx&) {});
        return;
    }
    // The effect can outlive the screen, so the callback holds a Ref and checks it before use
    // instead of capturing a plain pointer.
    fx->Init([self = Ref<Discharge>(this)](Fx& done) {
        if (self)
            self->OnFxDone(done);
    });
}

void Discharge::OnFxDone(Fx& /*done*/) {
    if (!animal || !Room::selected)
        return;
    Facility::TeleportTo(static_cast<DecoContainer*>(nullptr), nullptr, [self = Ref<Discharge>(this)](bool complete) {
        if (self)
            self->OnDischargeTeleport(complete);
    });
}

void Discharge::OnDischargeTeleport(bool complete) {
    // Only a call with false does the work; one with true is ignored, as is one that finds the
    // patient gone.
    if (complete || !animal)
        return;
    animal->OnDischarge();
    if (UIManager::instance)
        UIManager::instance->SetState(UIStateID::ingame, UIStateStyle::instant);
    if (CamControl::instance)
        CamControl::SetFreeMode(true);
}

} // namespace vetora
