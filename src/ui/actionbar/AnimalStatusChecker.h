#pragma once

#include "engine/scene/Component.h"

namespace vetora {

/// Watches the selected patient's care levels and flies a status icon from the action bar when one changes.
class AnimalStatusChecker final : public Component {
public:
    /// The patient watched; -1 before the first.
    int animal = -1;
    int comfort = 0;
    int care = 0;
    int food = 0;
    int condition = 0;

private:
    void OnFrame() override;
};

} // namespace vetora
