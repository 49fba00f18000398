/*
 * Keeps a row of tabs in step through one shared list. Init adds a tab to that list, a click
 * reports the tab's type to decoration mode and then walks the list, and destruction takes the tab
 * out again. Choice buttons pass their own object on to the same mode.
 */
#include "world/deco/DecoModeTab.h"

#include "engine/scene/Object.h"
#include "world/deco/DecoMode.h"

#include <algorithm>

namespace vetora {

void DecoModeTab::Init(const Asset<Sprite>& icon, DecoType type, bool selected) {
    for (const Ref<Image>& image : icons)
        if (image)
            image->SetSprite(icon);
    decoType = type;
    SetSelected(selected);
    allTabs.emplace_back(this);
}

void DecoModeTab::SetSelected(bool selected) {
    if (buttonStd)
        buttonStd->SetActive(!selected);
    if (buttonSelected)
        buttonSelected->SetActive(selected);
}

void DecoModeTab::OnClick() {
    if (DecoMode::instance)
        DecoMode::instance->OnTab(decoType);
    SelectTab(decoType);
}

void DecoModeTab::OnSelect(DecoType type) {
    // Tabs that share a type light up together.
    SetSelected(type == decoType);
}

void DecoModeTab::SelectTab(DecoType type) {
    for (const Ref<DecoModeTab>& tab : allTabs)
        if (tab)
            tab->OnSelect(type);
}

void DecoModeTab::OnDestroyed() {
    // Also drops references that have gone empty in the meantime.
    std::erase_if(allTabs, [this](const Ref<DecoModeTab>& tab) { return !tab || tab.Get() == this; });
}

void DecoModeChoice::OnSet() {
    if (DecoMode::instance)
        DecoMode::instance->SetVariation(GetObject());
}

void DecoModeChoice::OnBuy() {
    if (DecoMode::instance)
        DecoMode::instance->BuyVariation(GetObject());
}

} // namespace vetora
