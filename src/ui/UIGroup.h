#pragma once

#include "core/session/IGlobal.h"

namespace vetora {

/// A screen group; it takes part in the registration of the saved singletons.
class UIGroup : public IGlobal {
public:
    void Init() override {}
};

} // namespace vetora
