#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace vetora::StoreUI {

/// The tab of one category of the store screen: active, selected or disabled, with marks for new items.
class IngameStoreTab final : public Component {
public:
    Ref<Text> txtLabelActive;
    Ref<Text> txtLabelSelected;
    Ref<Text> txtLabelDisabled;
    Ref<Object> objActive;
    Ref<Object> objSelected;
    Ref<Object> objDisabled;
    std::vector<Ref<Object>> newItemsIndicators;

    VETORA_FIELDS(Component, txtLabelActive, txtLabelSelected, txtLabelDisabled, objActive, objSelected, objDisabled,
                  newItemsIndicators)

public:
    void Init(const std::string& label, const std::string& newId, int countNew, bool selected, bool disabled);
    void SetNewItemsCount(int count) const;
    bool markedAsNew() const;
    void SetSelected(bool selected) const;
    void SetSelected(const std::string& selected) const { SetSelected(selected == id); }
    /// The tab's button.
    void OnClick();

    std::string id;
};

} // namespace vetora::StoreUI
