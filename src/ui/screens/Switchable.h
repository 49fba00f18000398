#pragma once

#include "ui/screens/UIGroup.h"

namespace vetora {

/// A screen of a chain, whose neighbours its previous and next buttons open. Its animator adds the bools "switch"
/// and "next", which say how it leaves.
class Switchable : public UIGroup {
public:
    /// The one shown last.
    static inline Ref<Switchable> activeSwitchable;

    /// The state that shows this screen.
    UIStateID uiState = UIStateID::undef;
    Ref<Switchable> previous;
    Ref<Switchable> next;

    VETORA_FIELDS(UIGroup, uiState, previous, next)

public:
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    void SetAnimator(bool doSwitch, bool toNext) const;
    void OnNext();
    void OnPrevious();
    void OnClose();
    /// Closes the active screen of the chain.
    static bool OnBack();
};

} // namespace vetora
