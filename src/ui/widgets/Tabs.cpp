/*
 * Builds a row of tabs by cloning a hidden template and reports clicks by id. A click travels from
 * the tab's button through Tab::OnClick to the row, which passes the id to onTab.
 */
#include "ui/widgets/Tabs.h"

#include "core/audio/SoundPlayer.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Instantiater.h"
#include "ui/widgets/Tab.h"

#include <cstddef>
#include <string>

namespace vetora {

void Tabs::OnStarted() {
    if (prefab)
        prefab->GetObject().SetActive(false);
}

void Tabs::Add(int id, const std::string& locaID, int countNew, bool selected) {
    if (!prefab)
        return;
    Object& original = prefab->GetObject();
    Tab* tab = Instantiater::Instantiate<Tab>(original, original.Parent(), true);
    if (!tab)
        return;
    // Named by their id, so that a tab can be found as the others of a screen are.
    tab->GetObject().SetName(std::to_string(id));
    tab->Init(LocaManager::GetString(locaID), id, countNew, selected);
    // The id doubles as the index into pictures; a negative id, one past the end or an unset
    // picture leaves the tab without one.
    if (id >= 0 && static_cast<std::size_t>(id) < pictures.size() && pictures[static_cast<std::size_t>(id)])
        tab->SetPicture(pictures[static_cast<std::size_t>(id)]);
    tabs.emplace_back(tab);
}

void Tabs::Clear() {
    // A tab may already be gone with its object, so each reference is tested first.
    for (const Ref<Tab>& tab : tabs)
        if (tab)
            tab->GetObject().Destroy();
    tabs.clear();
}

void Tabs::OnClick(Tab& tab) {
    onTab(tab.id());
    SoundPlayer::Click();
}

} // namespace vetora
