/*
 * Shows a store tab in one of its looks and passes a tap on by id. Init has to run before a tap or
 * a selection by id, since it stores that id; the highlight comes back from the screen through
 * SetSelected.
 */
#include "store/ui/IngameStoreTab.h"

#include "engine/scene/Object.h"
#include "platform/toolkit/Helper.h"
#include "store/ui/IngameStoreUI.h"

namespace vetora::StoreUI {

using Tools::Helper;

void IngameStoreTab::Init(const std::string& label, const std::string& newId, int countNew, bool selected,
                          bool disabled) {
    id = newId;
    Helper::TrySetText(txtLabelActive, label);
    Helper::TrySetText(txtLabelSelected, label);
    Helper::TrySetText(txtLabelDisabled, label);
    SetNewItemsCount(countNew);
    // Disabled wins over selected, so Init switches on one look and the others off.
    Helper::TrySetActive(objDisabled, disabled);
    Helper::TrySetActive(objActive, !disabled && !selected);
    Helper::TrySetActive(objSelected, !disabled && selected);
}

void IngameStoreTab::SetNewItemsCount(int count) const {
    for (const Ref<Object>& indicator : newItemsIndicators)
        Helper::TrySetActive(indicator, count > 0);
}

bool IngameStoreTab::markedAsNew() const {
    // SetNewItemsCount switches all indicators together, so the first one speaks for the rest.
    return !newItemsIndicators.empty() && newItemsIndicators.front() && newItemsIndicators.front()->IsActiveSelf();
}

void IngameStoreTab::SetSelected(bool selected) const {
    Helper::TrySetActive(objActive, !selected);
    Helper::TrySetActive(objSelected, selected);
}

void IngameStoreTab::OnClick() {
    if (IngameStoreUI::instance)
        IngameStoreUI::instance->OnTab(id);
}

} // namespace vetora::StoreUI
