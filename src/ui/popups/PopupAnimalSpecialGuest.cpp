/*
 * Presents one animal as a live preview with a text that offers it, and leads on to its
 * certificate window. Init takes the store id from the first text, looks it up in the presentation
 * infos and starts a studio session whose texture fills the image. The session is ended by
 * OnClose. ShowAnimal uses the id kept by Init.
 */
#include "ui/popups/PopupAnimalSpecialGuest.h"

#include "core/patients/AnimalFactory.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/loca/LocaManager.h"
#include "store/StoreItemPresentationInfos.h"
#include "store/StoreStudio.h"
#include "store/studio/StorePreview.h"
#include "ui/popups/PopupManager.h"

#include <charconv>

namespace vetora {

namespace {

// Gives 0 when the second text is missing, does not start with a number or overflows an int, since
// from_chars leaves the value untouched on failure. Parsing stops at the first non-digit, so "12a"
// gives 12.
int ReadVariation(const std::vector<std::string>& texts) {
    int variation = 0;
    if (texts.size() >= 2)
        std::from_chars(texts[1].data(), texts[1].data() + texts[1].size(), variation);
    return variation;
}

} // namespace

void PopupAnimalSpecialGuest::Init(const std::vector<std::string>& newTexts,
                                   const std::vector<Asset<Sprite>>& /*sprites*/) {
    storeID = newTexts.empty() ? std::string() : newTexts[0];
    const int variation = ReadVariation(newTexts);
    const Store::ItemPresentationInfo* found = nullptr;
    if (const Store::StoreItemPresentationInfos* infos = Store::StoreItemPresentationInfos::instance.Get())
        if (const auto entry = infos->itemDict.find(storeID); entry != infos->itemDict.end())
            found = &entry->second;
    if (!found) {
        Log::Error("PopupAnimalSpecialGuest: unknown store id \"{} \"", storeID);
        return;
    }
    const Store::ItemPresentationInfo& info = *found;
    AnimalFactory* factory = AnimalFactory::instance.Get();
    // Without a factory the preview still starts, with the undef certificate, and the name comes
    // from the key "ANIMAL_undef".
    const AnimalCertificate certificate =
        factory != nullptr ? factory->GetCertificateByID(storeID) : AnimalCertificate::undef;
    const std::string name =
        LocaManager::GetString(factory != nullptr ? factory->GetCertificateLocaID(certificate) : "ANIMAL_undef");
    if (description)
        description->SetText(ReplaceAll(LocaManager::GetString("TRY_NEW_ANIMAL_BUY"), "%ANIMALS%", name));

    if (renderImage) {
        renderImage->GetObject().SetActive(true);
        renderImage->SetTexture(Store::StartAnimalPreview(certificate, variation, info, false));
    }
}

void PopupAnimalSpecialGuest::OnClose() {
    Store::StoreStudio::StopSession();
    Popup::OnClose();
}

void PopupAnimalSpecialGuest::ShowAnimal() {
    PopupManager* manager = PopupManager::instance.Get();
    if (!manager)
        return;
    // The certificate is queued before this window closes, so that OnButton finds a request
    // waiting and, with no blocker set, switches over to it instead of hiding the panel.
    manager->Show(PopupType::certificateInfo, {storeID}, {}, PopupSwitchMode::std_, {});
    manager->OnButton("close");
}

} // namespace vetora
