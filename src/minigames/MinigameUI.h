#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/IMinigameScreen.h"
#include "minigames/MinigameScreenID.h"
#include "ui/screens/UIGroup.h"

#include <array>
#include <string>

namespace vetora {

/// The screen group of the minigame state: the hint line, the hint's progress bar and the overlay of the running
/// minigame, chosen from a table by id. Minigames use it through its static operations alone.
class MinigameUI final : public UIGroup {
public:
    static inline Ref<MinigameUI> instance;
    /// By id; empty for an id without a screen.
    static inline std::array<Ref<IMinigameScreen>, IndexOf(MinigameScreenID::COUNT)> screens{};
    /// The last shown on the progress bar, also without a screen group.
    static inline float hintProgress = 0;
    static inline std::string hintLabel;

    Ref<Text> textHint;
    Ref<Object> objHint;
    Ref<Object> objHintProgress;
    Ref<Slider> sliderHintProgress;
    Ref<Text> textHintProgress;
    Ref<Object> screensParent;

    VETORA_FIELDS(UIGroup, textHint, objHint, objHintProgress, sliderHintProgress, textHintProgress, screensParent)

public:
    /// The screen last set.
    static MinigameScreenID currentScreen() { return current; }
    static IMinigameScreen* Screen(MinigameScreenID id);

    /// Shows the hint line with the text of `locaId`; empty hides it.
    static void SetHintText(const std::string& locaId);
    static void ShowHintProgress(float progress, std::string label);
    static void HideHint();
    static void HideHintProgress();
    static void SetScreen(MinigameScreenID id);
    /// Switches the current screen off and keeps it current.
    static void Hide();
    static bool OnBack();

    void Init() override;
    void OnButton(const std::string& id) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline MinigameScreenID current = MinigameScreenID::none;
};

} // namespace vetora
