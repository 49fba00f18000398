#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "progression/lexicon/LexiconSaveData.h"
#include "ui/screens/Switchable.h"
#include "ui/widgets/ScrollablePage.h"
#include "ui/widgets/Tabs.h"

#include <string>

namespace vetora {

/// The lexicon screen: a tab for each category over pages of entry cells. A cell that the player gets to see marks
/// its entry seen, which lowers the tab's count and the clinic's indicator.
class LexiconUI final : public Switchable {
public:
    static inline Ref<LexiconUI> instance;
    static inline Event<const std::string&> OnUnlock;

    Ref<ScrollablePage> scrollablePage;
    Ref<Tabs> tabs;
    /// Kept between openings.
    int selectedCategory = 0;
    bool unlockInEditor = false;
    LexiconSaveData savedata;

    VETORA_FIELDS(Switchable, scrollablePage, tabs, unlockInEditor)

public:
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    void SelectCategory(int index);
    void UpdateTabs();
    void GetData(Object& cell, int index, bool visibleToUser, DateTime time);
    void OnScroll();

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vetora
