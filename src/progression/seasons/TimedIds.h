#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vetora {

/// The store's timers and the holidays, by id.
class TimedIds : public Component {
public:
    static inline Ref<TimedIds> instance;

    std::string GetActivationPhaseName(const std::string& /*id*/) const { return {}; }
};

} // namespace vetora
