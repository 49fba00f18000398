#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "ui/screens/UIGroup.h"
#include "world/discharge/Fx.h"

namespace vetora {

class AnimalData;

/// The farewell: the patient plays its healed or referred animation, an effect celebrates at its feet, and when that
/// is over the view leaves the room behind the overlay, which sends the patient home while the screen is covered.
class Discharge final : public UIGroup {
public:
    Asset<Template> fxTemplateHealed;
    Asset<Template> fxTemplateReferred;
    /// Seconds of the frame clock before the farewell starts.
    float delay = 0.5F;

    VETORA_FIELDS(UIGroup, fxTemplateHealed, fxTemplateReferred, delay)

public:
    /// Counts down from `delay`.
    float time = 0;
    Ref<Fx> fx;
    bool healed = false;
    Ref<AnimalData> animal;

    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    void OnFxDone(Fx& done);
    void OnDischargeTeleport(bool complete);

private:
    void CheckContent() const override;
    void OnFrame() override;
    /// The patient's farewell animation and the effect at its feet.
    void StartFarewell();
};

} // namespace vetora
