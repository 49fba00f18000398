/*
 * Fills the window for a newly gained certificate: a studio preview of the animal, a header with
 * its name, and confetti. The store id in the first text leads to both the presentation info and
 * the certificate. Init starts the studio session, and closing or switching off the window stops
 * it.
 */
#include "ui/popups/PopupNewCertificate.h"

#include "core/patients/AnimalFactory.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "store/StoreStudio.h"
#include "store/studio/StorePreview.h"

namespace vetora {

void PopupNewCertificate::Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) {
    currentID = newTexts.empty() ? std::string() : newTexts[0];
    presentationInfo = Store::PresentationOf(currentID);
    curCertificate = AnimalFactory::GetCertificateByID(currentID);
    if (!renderImage)
        return;
    renderImage->GetObject().SetActive(true);
    renderImage->SetTexture(
        Store::StartAnimalPreview(curCertificate, presentationInfo.variationInPurchasePopup, presentationInfo, true));
    if (header)
        header->SetText(ReplaceAll(LocaManager::GetString("UNLOCKED_CERTIFICATE_TEXT"), "%ANIMALS%",
                                   LocaManager::GetString(presentationInfo.locaId)));
    if (confetti)
        confetti->StartParty();
    // The base gets no texts, since the first one here is a store id and not wording.
    Popup::Init({}, sprites);
}

void PopupNewCertificate::OnClose() {
    Store::StoreStudio::StopSession();
    Popup::OnClose();
}

// Also runs when the window is switched off without OnClose, and again after it when another
// window takes its place. This is why PopupManager switches the others off before the new window's
// Init: a later stop would end the session just started there.
void PopupNewCertificate::OnDisabled() {
    Store::StoreStudio::StopSession();
    if (confetti)
        confetti->StopParty(false);
}

} // namespace vetora
