#pragma once

#include "ui/popups/OnPopupButtonDelegate.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupCall.h"
#include "ui/screens/UIGroup.h"

#include <deque>

namespace vetora {

class Button;

/// Shows the modal windows one at a time, first come first served. Its panel's animator has the bool "show", the
/// triggers "switch" and "hide_instant" and the int "switch_mode", and reports `switched` halfway through a switch.
class PopupManager final : public UIGroup {
public:
    static inline Ref<PopupManager> instance;

    Ref<Object> windowsParent;
    /// The head is the window on screen, or about to be.
    std::deque<PopupCall> popupsToShow;
    /// Each may be here more than once.
    std::vector<const void*> blocker;
    bool popupActive = false;
    std::vector<Ref<Popup>> popups;

    VETORA_FIELDS(UIGroup, windowsParent)

public:
    using UIGroup::Show;
    void Show(PopupType type, std::vector<std::string> texts, std::vector<Asset<Sprite>> sprites,
              PopupSwitchMode switchMode, OnPopupButtonDelegate callback);
    void OnButton(const std::string& id) override;
    static void SetBlocker(const void* obj, bool set);
    static bool OnBack();
    bool IsPopupOpen() const { return !popupsToShow.empty(); }
    void OnStoreOpened();
    void SetButtonActive(Button* btn, bool active) const;

    void Init() override;
    void Reset() override;
    using UIGroup::OnAnimEvent;
    void OnAnimEvent(UIAnimEventType type) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void Apply();
    Popup* FindPopup(PopupType popupType) const;
    /// The head, shown once more after the panel has gone or a blocker has left.
    void ShowHead();
};

} // namespace vetora
