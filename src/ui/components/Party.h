#pragma once

#include "engine/particles/Particles.h"

namespace vetora {

/// Confetti for a grand moment. It rains for a while and then lets the last pieces fall.
class Party final : public Component {
public:
    static inline Ref<Party> instance;

    Ref<Particles> particles;
    float maxDuration = 7;

    VETORA_FIELDS(Component, particles, maxDuration)

public:
    /// A second start during a party counts the time again from the full length.
    void StartParty();
    /// With `instant`, the pieces in the air vanish too.
    void StopParty(bool instant);

    float counter = 0;

private:
    void OnCreated() override;
    void OnFrame() override;
};

} // namespace vetora
