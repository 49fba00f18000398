#pragma once

#include "core/body/AnimalObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "minigames/IMinigameScreen.h"
#include "ui/widgets/ToggleButton.h"

#include <array>
#include <functional>

namespace vetora {

class ExaminationAreas;

/// Marks the places of the patient that can be examined with an icon each, as large as the place is well seen, and
/// offers a button that shows or hides them. The choice is kept in the save.
class ExaminationScreen final : public IMinigameScreen {
public:
    static constexpr std::size_t iconCount = 12;

    Asset<Sprite> iconUndef;
    Asset<Sprite> iconFound;
    Asset<Sprite> iconIrrelevant;
    /// The icon's size for the least and for the best visibility.
    Vec2 sizeMin{48};
    Vec2 sizeMax{96};
    /// Hidden; the icons are copies of it beside it.
    Ref<Image> iconTemplate;
    Ref<ToggleButton> toggleButton;

    VETORA_FIELDS(IMinigameScreen, iconUndef, iconFound, iconIrrelevant, sizeMin, sizeMax, iconTemplate, toggleButton)

public:
    void Init();
    void SetAreas(ExaminationAreas* newAreas);
    /// Also the toggle button's handler.
    void OnToggle(bool show);
    /// While zoomed in no icon and no button shows.
    void Hide(bool hide);
    void UpdateIcons();

    std::array<Ref<Image>, iconCount> icons{};
    Ref<ExaminationAreas> areas;
    bool visible = false;
    bool hidden = false;
    bool initialized = false;
    std::function<void(bool)> onToggle = [](bool) {};

private:
    void OnCreated() override;
    void OnFrame() override;
    void CheckContent() const override;

    void HideAllIcons();
};

} // namespace vetora
