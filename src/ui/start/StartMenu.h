#pragma once

#include "engine/ui/Text.h"
#include "platform/toolkit/Notifier.h"
#include "ui/screens/UIGroup.h"

#include <string>

namespace vetora {

/// The screen of the state `start`: it starts the game, opens the options and the banners of other games, sets the
/// menu camera and the main theme, and starts the game by itself when the program was opened through a store link.
class StartMenu final : public UIGroup {
public:
    Ref<Object> btnCrosspromo;
    Ref<Text> txtCrosspromoButton;
    Ref<Notifier> notifierCrosspromo;

    VETORA_FIELDS(UIGroup, btnCrosspromo, txtCrosspromoButton, notifierCrosspromo)

public:
    void Init() override;
    /// "start", "options" and "crosspromo".
    void OnButton(const std::string& id) override;
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    using UIGroup::OnAnimEvent;
    void OnAnimEvent(UIAnimEventType type, bool instant) override;
    void OnStoreLink(const std::string& id);

private:
    static void Start();
};

} // namespace vetora
