#pragma once

#include "engine/animation/Clip.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Image.h"
#include "ui/actionbar/ActionButton.h"
#include "ui/actionbar/ActionButtonType.h"
#include "ui/actionbar/HelperMarker.h"
#include "ui/screens/UIGroup.h"

#include <array>
#include <vector>

namespace vetora {

/// The bar over the room view: the patient's chart and, in a box, the care actions. It highlights the one action that
/// matters most, shows the icon of the next step and the helpers at work, opens the chart when the patient is tapped
/// while a step is due, and is where the care-status icons set off.
class ActionButtons final : public UIGroup {
public:
    static constexpr float refreshSeconds = 1;

    static inline Ref<ActionButtons> instance;
    /// The last action; kept for whoever wants to know.
    static inline ActionButtonType selectedAction = ActionButtonType::undef;

    /// Behind the care buttons; on only in a box with a patient.
    Ref<Image> bgMainButtons;
    Asset<Clip> aniButtonStd;
    Asset<Clip> aniButtonHightlight;
    std::vector<HelperMarker> helperMarker;
    Ref<Object> posStatusIcons;
    Ref<Image> therapyNextIcon;

    VETORA_FIELDS(UIGroup, bgMainButtons, aniButtonStd, aniButtonHightlight, helperMarker, posStatusIcons,
                  therapyNextIcon)

public:
    /// By type; a slot may be empty.
    std::array<Ref<ActionButton>, IndexOf(ActionButtonType::COUNT)> buttons{};
    std::array<bool, IndexOf(ActionButtonType::COUNT)> buttonHighlighted{};
    float counter = 0;
    /// The last refresh found a box with a patient.
    bool activated = false;

    /// Where the status icons set off, on the screen.
    static Vec2 statusIconsOrigin();

    /// Refreshes the bar, and with `highlights` also which button is highlighted.
    static void UpdateButtons(bool highlights);
    static void ShowButton(ActionButtonType type, bool show, bool enabled);
    static bool HighlightButton(ActionButtonType type, bool highlight);

    void OnAction(ActionButton* button);
    void OnTap(const PointerEvent& data, Object* obj);
    void OnHelperStatusChanged(HelperType type, bool hired);

    void Init() override;
    void Reset() override;
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void Refresh(bool highlights);
};

} // namespace vetora
