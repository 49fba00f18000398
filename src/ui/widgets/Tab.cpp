/*
 * Shows one tab in either of two looks and passes its click on to the nearest Tabs above it. Tabs
 * calls Init right after cloning, which gives the tab the id that the row later reports.
 */
#include "ui/widgets/Tab.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Tabs.h"

namespace vetora {

void Tab::Init(const std::string& label, int newId, int countNew, bool selected) {
    if (notifierObj)
        notifierObj->SetActive(countNew > 0);
    if (txtNotifier)
        txtNotifier->SetText(std::to_string(countNew));
    tabId = newId;
    // Both looks carry the label, so Select only has to swap objects.
    for (const Ref<Text>& text : {txtLabelActive, txtLabelSelected})
        if (text)
            text->SetText(label);
    Select(selected);
}

void Tab::Select(bool selected) const {
    if (objSelected)
        objSelected->SetActive(selected);
    if (objActive)
        objActive->SetActive(!selected);
}

void Tab::SetPicture(const Asset<Sprite>& picture) const {
    for (const Ref<Image>& icon : icons)
        if (icon) {
            icon->SetSprite(picture);
            icon->GetObject().SetActive(true);
        }
}

void Tab::OnClick() {
    if (auto* row = GetObject().GetAbove<Tabs>())
        row->OnClick(*this);
}

} // namespace vetora
