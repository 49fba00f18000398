/*
 * Switches the report between its tabs. A click goes through SelectTab, which tells each tab in
 * the shared list the chosen id; a tab compares it with its own, shows or hides its content and
 * swaps its button pictures. Tabs join the list when created and leave it when destroyed.
 */
#include "ui/report/ReportTab.h"

#include "platform/toolkit/Helper.h"
#include "ui/report/ReportContent.h"

#include <algorithm>

namespace vetora {

void ReportTab::OnCreated() {
    allTabs.emplace_back(this);
    SetSelected(false);
}

void ReportTab::OnDestroyed() {
    // Clears out references that have become null as well.
    std::erase_if(allTabs, [this](const Ref<ReportTab>& tab) { return !tab || tab.Get() == this; });
}

void ReportTab::OnButton(const std::string& /*ignored*/) {
    SelectTab(id);
}

void ReportTab::SelectTab(const std::string& tabId) {
    selected = tabId;
    // A content may make or destroy tabs while it is shown.
    const std::vector<Ref<ReportTab>> tabs = allTabs;
    for (const Ref<ReportTab>& tab : tabs)
        if (tab)
            tab->OnSelect(tabId);
}

void ReportTab::OnSelect(const std::string& tabId) {
    const bool mine = tabId == id;
    if (content)
        content->Show(mine);
    SetSelected(mine);
}

void ReportTab::SetSelected(bool isSelected) {
    Tools::Helper::TrySetActive(buttonStd, !isSelected);
    Tools::Helper::TrySetActive(buttonSelected, isSelected);
}

} // namespace vetora
