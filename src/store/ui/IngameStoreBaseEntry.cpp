/*
 * Groups store entries into containers and points each entry back at its container; an added entry
 * fits beside one other small entry, and a large one needs an empty container.
 */
#include "store/ui/IngameStoreBaseEntry.h"

#include "engine/scene/Object.h"

namespace vetora::StoreUI {

void IngameStoreBaseEntry::SetContainer(IngameStoreEntryContainer* newContainer) {
    holder = newContainer;
}

void IngameStoreEntryContainer::Init(bool activate) {
    for (IngameStoreBaseEntry* entry : GetObject().GetAllBelow<IngameStoreBaseEntry>(Search::all)) {
        held.emplace_back(entry);
        entry->SetContainer(this);
    }
    GetObject().SetActive(activate);
}

bool IngameStoreEntryContainer::AddItem(IngameStoreBaseEntry& entry) {
    // Refs to destroyed entries are dropped first, or they would still count toward the limit of
    // two.
    std::erase_if(held, [](const Ref<IngameStoreBaseEntry>& gone) { return !gone; });
    if (held.size() >= 2 || (held.size() == 1 && (held.front()->isLarge || entry.isLarge)))
        return false;
    entry.SetContainer(this);
    entry.GetObject().SetParent(&GetObject(), Keep::localPose);
    held.emplace_back(&entry);
    return true;
}

} // namespace vetora::StoreUI
