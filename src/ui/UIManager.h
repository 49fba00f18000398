#pragma once

#include "engine/base/Ref.h"
#include "ui/UIGroup.h"
#include "ui/UIStateID.h"

#include <string>
#include <vector>

namespace vetora {

/// The screen state machine.
class UIManager {
public:
    static inline UIStateID currentState = UIStateID::undef;
    static inline UIStateID currentGamestate = UIStateID::undef;
    /// A return to the start menu is under way.
    static inline bool backToStart = false;
    /// Every screen group below the manager, inactive ones included.
    static inline std::vector<Ref<UIGroup>> groups;

    static void SetState(UIStateID state, UIStateStyle /*style*/) { currentState = state; }
    static bool IsStoreOpened() { return false; }
    static void ShowReport(const std::string& /*tab*/) {}
};

} // namespace vetora
