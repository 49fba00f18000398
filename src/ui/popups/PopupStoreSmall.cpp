/*
 * Puts a single store item into the window's entry, and closes the window through the popup queue
 * when the full store opens.
 */
#include "ui/popups/PopupStoreSmall.h"

#include "engine/base/Log.h"
#include "store/StoreItemPresentationInfos.h"
#include "ui/popups/PopupManager.h"

namespace vetora {

void PopupStoreSmall::Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& /*sprites*/) {
    const std::string id = newTexts.empty() ? std::string() : newTexts.front();
    const Store::StoreItemPresentationInfos* infos = Store::StoreItemPresentationInfos::instance.Get();
    // Checked before FindByID so that an unknown id is logged and the entry is left untouched.
    if (infos == nullptr || !infos->itemDict.contains(id)) {
        Log::Error("PopupStoreSmall: unknown store item {}", id);
        return;
    }
    if (storeEntry)
        storeEntry->SetItem(infos->FindByID(id));
}

void PopupStoreSmall::OnStoreOpened() {
    if (PopupManager::instance)
        PopupManager::instance->OnButton("close");
}

} // namespace vetora
