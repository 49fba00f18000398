/*
 * Puts a question to the player through an animated popup and hands the answer to the stored
 * callback. Accepting leads straight from the button to `Answer`. Declining only starts the hide
 * animation; the answer follows when `ImportPopupHideNotifier` sees that state end and calls
 * `OnHideComplete`.
 */
#include "platform/toolkit/ImportPopup.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace vetora {

bool ImportPopup::Show(OnImportPopupHideDelegate onHide) {
    // Declining leaves the object switched off, so it is switched on before its trigger is set.
    GetObject().SetActive(true);
    callback = std::move(onHide);
    GetObject().Require<Animator>().SetTrigger("show");
    return false;
}

void ImportPopup::OnButton(bool accepted) {
    if (accepted) {
        Answer(true);
        GetObject().Destroy();
    } else {
        GetObject().Require<Animator>().SetTrigger("hide");
    }
}

void ImportPopup::OnHideComplete() {
    Answer(false);
    GetObject().SetActive(false);
}

void ImportPopup::Answer(bool accepted) const {
    // A copy, because the callback may show the popup again and so replace itself.
    if (const OnImportPopupHideDelegate answer = callback)
        answer(accepted);
}

void ImportPopupHideNotifier::OnExit(Animator& animator, const StateInfo& /*state*/) {
    if (auto* popup = animator.GetObject().Get<ImportPopup>())
        popup->OnHideComplete();
    else
        Log::Error("ImportPopupHideNotifier - popup not found!");
}

} // namespace vetora
