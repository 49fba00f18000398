/*
 * Connects the start screen's buttons, music, camera and store links to the rest of the game. Init
 * prepares the cross-promotion button and its badge once, and Show decides at each appearance
 * whether that button is seen. A store link reaches OnStoreLink in two ways, through the event
 * while the screen is shown or from the stored target when the screen becomes visible, and both
 * end in Start, as does the start button.
 */
#include "ui/start/StartMenu.h"

#include "core/audio/MusicPlayer.h"
#include "core/session/Game.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "platform/camera/CamControl.h"
#include "platform/loca/LocaManager.h"
#include "platform/services/DeepLinkChecker.h"
#include "store/crosspromo/CrossPromo.h"
#include "store/crosspromo/CrossPromoWrapper.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/UIManager.h"

namespace vetora {

void StartMenu::Init() {
    if (notifierCrosspromo) {
        notifierCrosspromo->SetValue(0);
        CrossPromo::onNewBannerCountChanged.Join(notifierCrosspromo.Get(), &Notifier::SetValue);
    }
    // Hidden until Show knows whether the cross-promotion is initialized and has a server.
    if (btnCrosspromo)
        btnCrosspromo->SetActive(false);
    UIGroup::Init();
}

void StartMenu::OnButton(const std::string& id) {
    UIGroup::OnButton(id);
    if (id.empty()) {
        Log::Error("StartMenu - OnButton(): value is empty");
        return;
    }
    if (id == "start")
        Start();
    else if (id == "options" && UIManager::instance)
        UIManager::instance->ShowPopup(PopupType::options, std::string(), OnPopupButtonDelegate());
    else if (id == "crosspromo")
        CrossPromo::Show(true);
}

void StartMenu::Start() {
    Game::StartPlaying(false);
    MusicPlayer::Play(MusicType::ingame, true, true);
}

void StartMenu::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    if (show) {
        // Without the list service's address there will never be banners to show.
        if (btnCrosspromo)
            btnCrosspromo->SetActive(CrossPromo::initialized && !CrossPromo::serverURL.empty());
        if (txtCrosspromoButton)
            txtCrosspromoButton->SetText(
                LocaManager::GetString(CrossPromoWrapper::parentalMode ? "PARENTAL_BUTTON" : "BUTTON_NEWS"));
        // Read before UIGroup::Show runs below, so uiActive() still tells the state from before
        // this call.
        if (!uiActive() && CamControl::instance)
            CamControl::SetMode(CamMode::fix, CameraTargetType::menu, 0);
        MusicPlayer::Play(MusicType::mainTheme, true, true);
        DeepLinkChecker::OnNewLink.JoinOnce(this, &StartMenu::OnStoreLink);
    } else {
        // Leaving the event keeps a link that arrives during another screen from starting the game
        // here.
        DeepLinkChecker::OnNewLink.Leave(this, &StartMenu::OnStoreLink);
    }
    UIGroup::Show(show, newState, lastState, instant);
}

void StartMenu::OnAnimEvent(UIAnimEventType type, bool instant) {
    // Both cases bypass the base class; they differ only in "show", which is true for the first
    // initialization and false for a repeated one.
    if (type == UIAnimEventType::initialization || type == UIAnimEventType::reinitialization) {
        SetActive(false);
        SetAnimatorBool("hide_instant", false);
        SetAnimatorBool("show", type == UIAnimEventType::initialization);
        return;
    }
    UIGroup::OnAnimEvent(type, instant);
    // Picks up a link that came in before Show joined the event.
    if (type == UIAnimEventType::visible && DeepLinkChecker::instance &&
        !DeepLinkChecker::instance->currentLinkTarget.empty())
        OnStoreLink(DeepLinkChecker::instance->currentLinkTarget);
}

void StartMenu::OnStoreLink(const std::string& /*id*/) {
    if (uiShow())
        Start();
}

} // namespace vetora
