#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace vetora {

class ReportContent;

/// One tab button of the clinic report with the content that it shows.
class ReportTab final : public Component {
public:
    /// Every tab, in the order in which they were made.
    static inline std::vector<Ref<ReportTab>> allTabs;
    /// The id chosen last.
    static inline std::string selected;

    std::string id;
    Ref<Object> buttonStd;
    Ref<Object> buttonSelected;
    Ref<ReportContent> content;

    VETORA_FIELDS(Component, id, buttonStd, buttonSelected, content)

public:
    /// The tab's button; it chooses the tab's own id whatever it is given.
    void OnButton(const std::string& ignored);
    /// Shows the content of the tab with that id and hides all others; an id that no tab has hides them all.
    static void SelectTab(const std::string& tabId);
    void OnSelect(const std::string& tabId);
    void SetSelected(bool isSelected);

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace vetora
