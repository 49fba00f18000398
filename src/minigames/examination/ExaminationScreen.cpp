/*
 * Draws one icon per examinable place of the patient and refreshes them on each frame while they
 * are visible and not hidden. Init copies the icon template once, SetAreas binds the patient's
 * ExaminationAreas, and UpdateIcons reads visibility, position and findings from them. Two flags
 * are kept apart: `visible` follows the player's choice in OnToggle, `hidden` follows the zoom
 * through Hide.
 */
#include "minigames/examination/ExaminationScreen.h"

#include "core/body/ExaminationAreas.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "minigames/MinigameManager.h"
#include "platform/toolkit/Instantiater.h"
#include "ui/screens/UIManager.h"
#include "ui/widgets/ToggleButton.h"

#include <algorithm>
#include <stdexcept>

namespace vetora {

void ExaminationScreen::CheckContent() const {
    if (!iconTemplate || !iconTemplate->GetObject().Get<Rect>())
        throw std::runtime_error("the examination screen needs an iconTemplate with a Rect");
    if (!iconUndef || !iconFound || !iconIrrelevant)
        throw std::runtime_error("the examination screen needs iconUndef, iconFound and iconIrrelevant");
}

void ExaminationScreen::OnCreated() {
    icons.fill(nullptr);
    onToggle = [](bool) {};
    if (toggleButton)
        toggleButton->onClick = [self = Ref<ExaminationScreen>(this)](bool show) {
            if (self)
                self->OnToggle(show);
        };
}

// Can be called repeatedly, as SetAreas and the minigame both do: `initialized` prevents a second
// set of copies.
void ExaminationScreen::Init() {
    if (initialized || !iconTemplate)
        return;
    Object& original = iconTemplate->GetObject();
    original.SetActive(false);
    for (Ref<Image>& icon : icons) {
        Object& copy = Instantiater::Instantiate(original, original.Parent(), false);
        copy.SetLocalScale(Vec3(1));
        icon = copy.Get<Image>();
    }
    initialized = true;
}

void ExaminationScreen::SetAreas(ExaminationAreas* newAreas) {
    Init();
    areas = newAreas;
    if (areas)
        areas->Check();
    HideAllIcons();
    for (std::size_t index = 0; index < iconCount; ++index)
        if (areas && areas->GetArea(static_cast<int>(index)) && icons.at(index))
            icons.at(index)->GetObject().SetActive(true);
    OnToggle(MinigameManager::showExaminationPoints());
    UpdateIcons();
}

void ExaminationScreen::OnToggle(bool show) {
    onToggle(show);
    visible = show;
    if (toggleButton)
        toggleButton->SetChecked(show);
    MinigameManager::SetShowExaminationPoints(show);
    if (show)
        UpdateIcons();
    else
        HideAllIcons();
}

// Hiding leaves `visible` and the saved choice alone, so that showing again restores what the
// player had chosen.
void ExaminationScreen::Hide(bool hide) {
    hidden = hide;
    if (toggleButton)
        toggleButton->GetObject().SetActive(!hide);
    if (!hide)
        OnToggle(MinigameManager::showExaminationPoints());
    else
        HideAllIcons();
}

void ExaminationScreen::OnFrame() {
    if (visible && !hidden)
        UpdateIcons();
}

void ExaminationScreen::UpdateIcons() {
    if (!areas)
        return;
    for (int index = 0; index < static_cast<int>(iconCount); ++index) {
        const AnimalObjectPosition pos = areas->GetPosition(index);
        Image* icon = icons.at(static_cast<std::size_t>(pos)).Get();
        if (!icon)
            continue;
        const bool seen = areas->IsVisible(pos);
        icon->GetObject().SetActive(seen);
        if (!seen)
            continue;
        // The clamp keeps the size between sizeMin and sizeMax: with the default sizes a share of
        // 0.5 gives 48 + (96 - 48) * 0.5 = 72.
        const float share = std::clamp(areas->GetRelValue(pos), 0.F, 1.F);
        const ExaminationArea* area = areas->GetArea(pos);
        const bool examined = area && area->found;
        // A place not yet found shows iconUndef whether or not it matters, so the icon does not
        // give the answer away.
        icon->SetSprite(examined && area->relevant ? iconFound : examined ? iconIrrelevant : iconUndef);
        if (Rect* rect = icon->GetObject().Get<Rect>()) {
            rect->SetSize(sizeMin + (sizeMax - sizeMin) * share);
            rect->SetOffset(UIManager::GetUIPosition(areas->GetDisplayPosition(pos)));
        }
    }
}

void ExaminationScreen::HideAllIcons() {
    for (const Ref<Image>& icon : icons)
        if (icon)
            icon->GetObject().SetActive(false);
}

} // namespace vetora
