/*
 * Switches the minigame overlays through a static table, which Init fills from the objects below
 * screensParent, indexed by their ids. SetScreen turns one overlay off and the next on and
 * remembers the choice, which Hide and OnBack then use. The hint line and the progress bar are
 * driven separately from the overlays.
 */
#include "minigames/MinigameUI.h"

#include "engine/base/Log.h"
#include "minigames/MinigameManager.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"

namespace vetora {

void MinigameUI::OnCreated() {
    instance = this;
    UIGroup::OnCreated();
}

void MinigameUI::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

// COUNT is the size of the table, so ids from there on are turned away before at() could throw.
IMinigameScreen* MinigameUI::Screen(MinigameScreenID id) {
    if (id >= MinigameScreenID::COUNT)
        return nullptr;
    return screens.at(IndexOf(id)).Get();
}

void MinigameUI::Init() {
    current = MinigameScreenID::none;
    // Collecting into a fresh table means duplicates are judged within this run alone, not against
    // entries left by an earlier group. The first overlay found for an id keeps the slot.
    std::array<Ref<IMinigameScreen>, IndexOf(MinigameScreenID::COUNT)> table{};
    if (screensParent)
        for (IMinigameScreen* found : screensParent->GetAllBelow<IMinigameScreen>(Search::all)) {
            if (found->id >= MinigameScreenID::COUNT)
                continue;
            Ref<IMinigameScreen>& slot = table.at(IndexOf(found->id));
            if (slot) {
                Log::Error("MinigameUI.Init(): screen already set: {}", NameOf(found->id));
                continue;
            }
            slot = found;
        }
    screens = table;
    // The overlays start switched off, because SetScreen turns off only the current one.
    for (const Ref<IMinigameScreen>& entry : screens)
        if (entry)
            entry->GetObject().SetActive(false);
    UIGroup::Init();
}

void MinigameUI::SetHintText(const std::string& locaId) {
    if (!instance)
        return;
    std::string text;
    // An id that the localisation does not know hides the line just as an empty one does.
    const bool shown = !locaId.empty() && LocaManager::TryGetString(locaId, text);
    Tools::Helper::TrySetActive(instance->objHint, shown);
    if (shown)
        Tools::Helper::TrySetText(instance->textHint, text);
}

void MinigameUI::ShowHintProgress(float progress, std::string label) {
    hintProgress = progress;
    hintLabel = std::move(label);
    if (!instance)
        return;
    Tools::Helper::TrySetActive(instance->objHintProgress, true);
    if (instance->sliderHintProgress)
        instance->sliderHintProgress->SetValue(progress);
    Tools::Helper::TrySetText(instance->textHintProgress, hintLabel);
}

void MinigameUI::HideHint() {
    if (instance)
        Tools::Helper::TrySetActive(instance->objHint, false);
}

void MinigameUI::HideHintProgress() {
    if (instance)
        Tools::Helper::TrySetActive(instance->objHintProgress, false);
}

// The id becomes current even when it has no overlay; the next call then simply has nothing to
// switch off. Setting the current id again after Hide brings its overlay back.
void MinigameUI::SetScreen(MinigameScreenID id) {
    if (IMinigameScreen* shown = Screen(current))
        shown->GetObject().SetActive(false);
    if (IMinigameScreen* next = Screen(id))
        next->GetObject().SetActive(true);
    else if (id != MinigameScreenID::none)
        Log::Error("MinigameUI.SetScreen - screen not set: {}", NameOf(id));
    current = id;
}

void MinigameUI::Hide() {
    if (IMinigameScreen* shown = Screen(current))
        shown->GetObject().SetActive(false);
}

bool MinigameUI::OnBack() {
    IMinigameScreen* shown = Screen(current);
    return shown && shown->OnBack();
}

void MinigameUI::OnButton(const std::string& id) {
    // The close button ends the game as the back key does; the examination's toggle is its own screen's business.
    if (MinigameManager::activeGame) {
        if (id == "toggle_examination_areas")
            MinigameManager::activeGame->OnButton(MinigameButtonID::toggle_examination_areas);
        else if (id == "close")
            MinigameManager::activeGame->OnButton(MinigameButtonID::close);
    }
    // The base group gets each button as well, including those the game has just handled.
    UIGroup::OnButton(id);
}

} // namespace vetora
