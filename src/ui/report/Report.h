#pragma once

#include "ui/screens/UIGroup.h"

#include <string>

namespace vetora {

/// The clinic report: an overlay of the state `report` with five tabs, opened over the running game at a tab.
class Report final : public UIGroup {
public:
    static inline Ref<Report> instance;

    /// The tab chosen when the report shows; empty is the overview.
    std::string nextTabToShow;

    VETORA_FIELDS(UIGroup, nextTabToShow)

public:
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    using UIGroup::OnAnimEvent;
    void OnAnimEvent(UIAnimEventType type, bool instant) override;
    /// The report's step in the back-key chain.
    static bool OnBack();
    /// The close button.
    void OnClose();
    /// Back to the game state under the report. Always false.
    static bool Close();
    void SetNextTabToShow(const std::string& tab) { nextTabToShow = tab; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace vetora
