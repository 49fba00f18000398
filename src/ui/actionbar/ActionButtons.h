#pragma once

namespace vetora {

/// The action bar of the selected patient. Until it exists there is nothing to refresh.
class ActionButtons {
public:
    static void UpdateButtons(bool /*animated*/) {}
};

} // namespace vetora
