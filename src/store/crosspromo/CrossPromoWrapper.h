#pragma once

#include "engine/scene/Component.h"

namespace vetora {

class CrossPromo;

/// Configures the cross-promotion module for this game.
class CrossPromoWrapper : public Component {
public:
    static inline bool parentalMode = false;

    void Init(CrossPromo* /*crossPromoObject*/) {}
};

} // namespace vetora
