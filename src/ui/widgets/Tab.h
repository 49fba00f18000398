#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace vetora {

/// One tab of a `Tabs` row, with a badge for what is new behind it.
class Tab final : public Component {
public:
    Ref<Object> notifierObj;
    Ref<Text> txtNotifier;
    Ref<Text> txtLabelActive;
    Ref<Text> txtLabelSelected;
    /// The look when not selected.
    Ref<Object> objActive;
    Ref<Object> objSelected;
    /// The picture in each look, shown only once the tab is given one.
    std::vector<Ref<Image>> icons;

    VETORA_FIELDS(Component, notifierObj, txtNotifier, txtLabelActive, txtLabelSelected, objActive, objSelected, icons)

public:
    int id() const { return tabId; }
    void Init(const std::string& label, int newId, int countNew, bool selected);
    void Select(bool selected) const;
    void SetPicture(const Asset<Sprite>& picture) const;
    /// The tab's button: tells the row.
    void OnClick();

private:
    int tabId = 0;
};

} // namespace vetora
