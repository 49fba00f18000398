/*
 * Runs the decoration screen from choosing a slot to reporting the result to quests and lexicon.
 * Show builds the tabs once and picks the slot nearest the screen centre; every selection then
 * goes through SelectNow, which rebuilds the buttons and the level panel. Changing from one slot
 * to another is split in two: the target waits in nextContainer until the animation event arrives.
 * Buying puts a preview into the slot first, and either UpdateSelection keeps it or OnStoreClosed
 * and TakePreviewBack undo it. The preview fields describe currentContainer, so a preview has to
 * end before that reference changes.
 */
#include "world/deco/DecoMode.h"

#include "core/audio/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Object.h"
#include "platform/camera/CamControl.h"
#include "platform/input/SceneInput.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/lexicon/Lexicon.h"
#include "progression/quests/QuestSystem.h"
#include "ui/itembar/Slot.h"
#include "ui/screens/UIManager.h"
#include "world/deco/DecoContainer.h"
#include "world/deco/DecoManager.h"
#include "world/deco/DecoObject.h"
#include "world/facility/Facility.h"

#include <algorithm>

namespace vetora {

namespace {

void SetShown(const Ref<Object>& object, bool show) {
    if (object)
        object->SetActive(show);
}

// An id without a text gives an empty string, which lets SetLevel leave the line out.
std::string TextOrEmpty(const std::string& id) {
    return !id.empty() && LocaManager::Exists(id) ? LocaManager::GetString(id) : std::string{};
}

} // namespace

void DecoMode::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
    // The tab templates serve only as originals for the clones that BuildTabs makes, so they stay
    // hidden.
    if (indoorTabTemplate)
        indoorTabTemplate->GetObject().SetActive(false);
    if (outdoorTabTemplate)
        outdoorTabTemplate->GetObject().SetActive(false);
}

void DecoMode::OnDestroyed() {
    // An object that is not the registered one must leave the reference alone.
    if (instance.Get() == this)
        instance = nullptr;
}

void DecoMode::Init() {
    for (const Ref<Object>* original :
         {&availableTemplate, &selectedTemplate, &lockedTemplate, &buyTemplate, &unavailableTemplate, &emptyTemplate,
          &emptySelectedTemplate, &lockedMarkerTemplate})
        SetShown(*original, false);
    for (const Ref<Object>& button : btnUpgrade)
        SetShown(button, false);
    UIGroup::Init();
}

void DecoMode::Reset() {
    // A preview never outlives the game it was shown in.
    if (temporaryDeco)
        TakePreviewBack();
    // Both references are static and would otherwise carry over into the next game. They are
    // cleared after the preview, because TakePreviewBack finds its slot through currentContainer.
    currentContainer = nullptr;
    nextContainer = nullptr;
    UIGroup::Reset();
}

// Showing and hiding.

void DecoMode::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    if (show) {
        // Tabs are built on the first showing and kept. If the catalogue was not there yet the
        // list is still empty, and the next showing tries again.
        if (currentTabs.empty())
            BuildTabs();
        OnTab(DecoType::undef);
    } else {
        // Leaving the screen ends an unpaid preview while currentContainer still names its slot.
        if (temporaryDeco)
            TakePreviewBack();
        currentContainer = nullptr;
        nextContainer = nullptr;
        SetAnimatorBool("selected", false);
    }
    UIGroup::Show(show, newState, lastState, instant);
}

void DecoMode::BuildTabs() {
    const DecoManager* catalogue = DecoManager::instance.Get();
    if (!catalogue || !outdoorTabTemplate)
        return;
    std::vector<DecoType> types;
    // Two passes over the kinds put all indoor tabs before the outdoor ones; within a pass the
    // order is that of the enum.
    for (const DecoInfo::DecoClass wanted : {DecoInfo::DecoClass::decoIndoor, DecoInfo::DecoClass::decoOutdoor})
        for (int i = 0; i < static_cast<int>(IndexOf(DecoType::COUNT)); ++i) {
            const auto type = static_cast<DecoType>(i);
            const DecoInfo* info = catalogue->GetInfo(type);
            if (!info || info->decoClass != wanted)
                continue;
            const Ref<DecoModeTab>& original =
                wanted == DecoInfo::DecoClass::decoIndoor ? indoorTabTemplate : outdoorTabTemplate;
            if (!original)
                continue;
            // Both sorts of tab are placed under the outdoor template's parent, which is why
            // BuildTabs does nothing without that template.
            auto* tab = Instantiater::Instantiate<DecoModeTab>(
                original->GetObject(), outdoorTabTemplate->GetObject().Parent(), true, NameOf(type));
            if (!tab)
                continue;
            tab->Init(info->icon, type, false);
            currentTabs.emplace_back(tab);
            types.push_back(type);
        }
    // Only slots whose kind got a tab can be picked in OnTab.
    container.clear();
    for (DecoContainer* slot : Facility::GetAllDecoContainer())
        if (std::ranges::find(types, slot->decoType) != types.end())
            container.push_back(slot);
}

void DecoMode::OnFrame() {
    if (uiActive())
        PlaceLockedMarkers();
    Poll();
}

void DecoMode::PlaceLockedMarkers() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // Entries of the two lists belong together by index; markers or slots that are gone are
    // skipped.
    for (std::size_t i = 0; i < listLockedImages.size() && i < listLocked.size(); ++i)
        if (listLockedImages[i] && listLocked[i]) {
            const Vec3 onScreen = camera->WorldToScreen(listLocked[i]->GetObject().Position());
            listLockedImages[i]->SetPosition(Vec3{onScreen.x, onScreen.y, 0});
        }
}

// Tabs and selection.

void DecoMode::OnTab(DecoType type) {
    // Picks the slot of the kind nearest to the point under the screen centre, where undef accepts
    // every kind. When the ray hits nothing, chosen stays null and the selection is cleared.
    RayHit hit;
    DecoContainer* chosen = nullptr;
    if (SceneInput::Raycast(Screen::Size() * 0.5F, decoLayerMask, hit)) {
        float nearest = 0;
        for (DecoContainer* slot : container) {
            if (type != DecoType::undef && slot->decoType != type)
                continue;
            const Vec3 away = slot->GetObject().Position() - hit.point;
            // The squared distance is enough for comparing: slots 3 and 4 units away give 9 and
            // 16, in the same order.
            const float distance = glm::dot(away, away);
            if (!chosen || distance < nearest) {
                chosen = slot;
                nearest = distance;
            }
        }
    }
    Select(chosen, UIStateStyle::standard);
    if (!chosen)
        return;
    DecoModeTab::SelectTab(chosen->decoType);
    if (CamControl::instance) {
        // Moves the camera by the gap between slot and hit point, so the slot comes to where the
        // centre ray landed. With the hit at x 10 and the slot at x 7 the shift is 3, and a camera
        // at x 12 goes to x 9. The height stays as it is.
        const Vec3 shift = hit.point - chosen->GetObject().Position();
        const Vec3 from = CamControl::GetCurrentPosition();
        CamControl::SetMode(CamMode::free, Vec3{from.x - shift.x, from.y, from.z - shift.z}, cameraShiftTime);
    }
}

void DecoMode::Select(DecoContainer* slot, UIStateStyle style) {
    if (instance)
        instance->SelectNow(slot, style);
}

void DecoMode::SelectNow(DecoContainer* slot, UIStateStyle style) {
    DecoContainer* selected = currentContainer.Get();
    // Has to come first, while currentContainer is still the slot with the preview. Choosing the
    // same slot again keeps the preview.
    if (selected && slot != selected && temporaryDeco)
        TakePreviewBack();
    // A change between two slots only notes the target and starts the animation; OnAnimEvent calls
    // again with the noted slot, which then passes this test. Clearing the selection or rebuilding
    // the same slot goes through at once. A room is never taken as the target while another slot
    // is selected.
    if (selected && slot && slot != nextContainer.Get() && slot != selected) {
        if (slot->isRoom())
            return;
        nextContainer = slot;
        if (animator)
            animator->SetTrigger("switch");
        DecoModeTab::SelectTab(slot->decoType);
        return;
    }
    // The old buttons go before new ones are made, and both lists are emptied together because
    // they share their index.
    for (const Ref<Slot>& button : currentSlots)
        if (button)
            button->GetObject().Destroy();
    currentSlots.clear();
    slotVariations.clear();
    const DecoInfo* info = slot && DecoManager::instance ? DecoManager::instance->GetInfo(slot->decoType) : nullptr;
    if (info) {
        BuildChoices(*slot);
    } else {
        currentContainer = nullptr;
        upgradeButtonActive = false;
        for (const Ref<Object>& button : btnUpgrade)
            SetShown(button, false);
    }
    SetShown(slotBackground, upgradeButtonActive || !currentSlots.empty());
    selected = currentContainer.Get();
    if (DecoManager::instance)
        DecoManager::instance->HighlightAll(!selected || !selected->isRoom(), selected);
    state = selected && selected->isRoom() ? State::room : State::deco;
    SetAnimatorBool("selected", selected != nullptr);
    // Show reaches this point itself through OnTab, so the state is requested only when the screen
    // is neither current nor about to be.
    if (UIManager::instance && UIManager::currentState != UIStateID::decoMode &&
        UIManager::nextState != UIStateID::decoMode)
        UIManager::instance->SetState(UIStateID::decoMode, style);
}

Slot* DecoMode::AddChoice(const Ref<Object>& original, int variation, std::string_view name) {
    Slot* made = original ? Instantiater::Instantiate<Slot>(*original, original->Parent(), true, name) : nullptr;
    // Added even when cloning failed, so that currentSlots and slotVariations keep the same length
    // and index.
    currentSlots.emplace_back(made);
    slotVariations.push_back(variation);
    return made;
}

void DecoMode::BuildChoices(DecoContainer& slot) {
    const DecoInfo& info = *DecoManager::instance->GetInfo(slot.decoType);
    currentVariations = info.GetDecoForLevel(slot.level());
    // Highest number first, because each button is later moved to the front: 3, 2, 1 are added in
    // that order and end up as 1, 2, 3.
    std::ranges::stable_sort(currentVariations, [](const DecoVariationInfo* a, const DecoVariationInfo* b) {
        return DecoVariationInfo::Compare(*a, *b) < 0;
    });
    // With a single variation and no permission to stay empty there is nothing to choose, so no
    // buttons appear.
    if (currentVariations.size() >= 2 || slot.allowEmpty)
        for (const DecoVariationInfo* variation : currentVariations) {
            const int v = variation->variationID;
            if (variation->state == DecoVariationInfo::State::hidden)
                continue;
            const int stock = DecoManager::GetStock(slot.decoType, v);
            // A locked variation still counts as a normal choice when the player owns a piece or
            // the slot already shows it.
            if (variation->state == DecoVariationInfo::State::locked && stock < 1 && v != slot.variation()) {
                if (Slot* made = AddChoice(lockedTemplate, v, variation->storeID))
                    made->Init(variation->icon, 0, true);
                else
                    Log::Warning("DecoMode.Select(): error instatiating locked slot");
                continue;
            }
            const int inUse = DecoManager::GetInUse(slot.decoType, v);
            // Starts from the case where nothing is free and nothing can be bought; the tests
            // below replace it in order of priority.
            const Ref<Object>* original = &unavailableTemplate;
            int count = stock - inUse;
            if (v == slot.variation()) {
                original = &selectedTemplate;
                // The selected variation counts one more than the free pieces, for the one in this
                // slot. With 3 in stock and 2 in use it shows 2, while another variation with the
                // same numbers shows 1.
                count = stock + 1 - inUse;
            } else if (inUse < stock) {
                original = &availableTemplate;
            } else if (DecoManager::instance->IsPurchaseable(slot.decoType, v)) {
                original = &buyTemplate;
            }
            if (Slot* made = AddChoice(*original, v, variation->storeID)) {
                made->Init(variation->icon, count, false);
                made->GetObject().SetSiblingIndex(0);
            }
        }
    currentContainer = &slot;
    // Added last and moved to the front, so the choice of no decoration stands before the
    // variations.
    if (slot.allowEmpty)
        if (Slot* made = AddChoice(slot.variation() < 0 ? emptySelectedTemplate : emptyTemplate, -1, "none")) {
            made->Init(Asset<Sprite>{}, 0, false);
            made->GetObject().SetSiblingIndex(0);
        }
    SetLevel(slot.locaID, slot.descriptionLocaID, slot.upgradeDescriptionLocaID, slot.level(), info.maxLevel(),
             info.locked, !info.upgradeIds.empty());
}

bool DecoMode::UpdateSelection(bool purchased) {
    if (!instance)
        return false;
    // Ending the preview here makes the purchase final: OnStoreClosed then finds temporaryDeco
    // cleared and leaves the variation in the slot.
    if (purchased && instance->temporaryDeco && currentContainer) {
        SetDecoAction(currentContainer.Get(), currentContainer->variation());
        instance->EndPreview();
    }
    Select(currentContainer.Get(), UIStateStyle::standard);
    return false;
}

bool DecoMode::OnBack() {
    // False tells the caller that the screen was not shown and nothing was done.
    if (!instance || !instance->uiShow())
        return false;
    if (DecoManager::instance)
        DecoManager::instance->HighlightAll(false, nullptr);
    instance->ShowLocked(false);
    if (UIManager::instance)
        UIManager::instance->SetState(UIStateID::ingame, UIStateStyle::instant);
    return true;
}

void DecoMode::OnCloseButton() {
    SoundPlayer::Play(SoundType::button);
    OnBack();
}

void DecoMode::OnClose() {
    OnBack();
}

// Choices.

const int* DecoMode::ChoiceOf(const Object& button) const {
    // Finds the button by address. The result points into slotVariations and is valid only until
    // the next selection rebuilds that list.
    for (std::size_t i = 0; i < currentSlots.size(); ++i)
        if (currentSlots[i] && &currentSlots[i]->GetObject() == &button)
            return &slotVariations[i];
    return nullptr;
}

void DecoMode::SetVariation(const Object& button) {
    const int* choice = ChoiceOf(button);
    DecoContainer* slot = currentContainer.Get();
    if (!choice || !slot)
        return;
    // Copied because Select clears the list that choice points into, and the value is needed again
    // for the report.
    const int v = *choice;
    slot->SetDecoVariation(v, slot->level(), false);
    Select(slot, UIStateStyle::instant);
    SoundPlayer::Play(SoundType::setDeco);
    SetDecoAction(slot, v);
}

void DecoMode::BuyVariation(const Object& button) {
    const int* choice = ChoiceOf(button);
    DecoContainer* slot = currentContainer.Get();
    if (!choice || !slot)
        return;
    const int v = *choice;
    // Only the first preview notes what to return to. If a slot shows 1 and the player tries 3 and
    // then 4, prePurchaseVariation stays 1.
    if (!temporaryDeco) {
        prePurchaseType = slot->decoType;
        prePurchaseVariation = slot->variation();
        prePurchaseLevel = slot->level();
        temporaryDeco = true;
        // Set before the variation changes; EndPreview lifts it again.
        slot->HoldRecordForPreview(true);
    }
    slot->SetDecoVariation(v, slot->level(), false);
    SoundPlayer::Play(SoundType::setDeco);
    const DecoVariationInfo* variation =
        DecoManager::instance ? DecoManager::instance->GetVariation(slot->decoType, v) : nullptr;
    OpenStorePopup(variation ? variation->storeID : std::string{});
}

void DecoMode::OnUpgrade() {
    DecoContainer* slot = currentContainer.Get();
    if (!slot || !DecoManager::instance)
        return;
    const int level = slot->level();
    // The level is used as an index below, so a negative level or one without a button ends here.
    if (level < 0 || level >= static_cast<int>(btnUpgrade.size()))
        return;
    const Ref<Object>& button = btnUpgrade[static_cast<std::size_t>(level)];
    // OnAnimEvent calls this without a tap, so the visible button decides whether a step is on
    // offer.
    if (!button || !button->IsActiveSelf())
        return;
    // During a preview the noted values must stay, since they are what the slot goes back to.
    if (!temporaryDeco) {
        prePurchaseType = slot->decoType;
        prePurchaseVariation = slot->variation();
        prePurchaseLevel = level;
    }
    SoundPlayer::Play(SoundType::button);
    OpenStorePopup(DecoManager::instance->GetUpgradeID(slot->decoType, level));
}

void DecoMode::OpenStorePopup(const std::string& storeID) {
    if (UIManager::instance)
        UIManager::instance->ShowPopup(PopupType::storeSmall, storeID,
                                       [this](PopupRetval answer) { return OnStoreClosed(answer); });
    // The close button stays hidden until OnStoreClosed shows it again.
    SetShown(btnClose, false);
}

ClosePopupRetval DecoMode::OnStoreClosed(PopupRetval /*answer*/) {
    if (DecoContainer* slot = currentContainer.Get()) {
        // The stock decides, not the popup's answer. With 0 in stock and 1 in use the preview is
        // unpaid and the former variation returns; with 1 and 1 it stays. The slot's present level
        // is passed on, not the noted one.
        if (temporaryDeco && DecoManager::GetStock(slot->decoType, slot->variation()) <
                                 DecoManager::GetInUse(slot->decoType, slot->variation()))
            slot->SetDecoVariation(prePurchaseVariation, slot->level(), false);
        EndPreview();
        Select(slot, UIStateStyle::standard);
    }
    // Also clears the flag when no slot is selected any more.
    EndPreview();
    SetShown(btnClose, true);
    return ClosePopupRetval::std_;
}

void DecoMode::TakePreviewBack() {
    // Without a selected slot there is nothing to put back, and only the flag is cleared.
    if (DecoContainer* slot = currentContainer.Get())
        slot->SetDecoVariation(prePurchaseVariation, slot->level(), false);
    EndPreview();
}

void DecoMode::EndPreview() {
    temporaryDeco = false;
    if (DecoContainer* slot = currentContainer.Get())
        slot->HoldRecordForPreview(false);
}

// The level panel and reports.

void DecoMode::SetLevel(const std::string& locaID, const std::string& descriptionLocaID,
                        const std::string& upgradeDescriptionLocaID, int level, int levelMax, bool locked,
                        bool upgradable) {
    SetShown(objLevelProgress, !locked);
    // A locked kind shows just the locked text; progress, name and upgrade buttons are not
    // touched.
    if (locked) {
        if (textLevel)
            textLevel->SetText(LocaManager::GetString("DECO_LOCKED"));
        return;
    }
    if (sliderLevelProgress) {
        sliderLevelProgress->GetObject().SetActive(upgradable);
        // A kind without levels shows a full bar, which also avoids dividing by zero. Level 1 of 4
        // gives 0.25.
        sliderLevelProgress->SetValue(levelMax <= 0 ? 1.F : static_cast<float>(level) / static_cast<float>(levelMax));
    }
    if (textLevelProgress) {
        textLevelProgress->GetObject().SetActive(upgradable);
        textLevelProgress->SetText(std::to_string(level) + "/" + std::to_string(levelMax));
    }
    std::string name = TextOrEmpty(locaID);
    if (!name.empty())
        name += "\n";
    const std::string description = TextOrEmpty(level > 0 ? upgradeDescriptionLocaID : descriptionLocaID);
    if (textLevel) {
        // A kind with a single step shows the level line only before that step; at level 1 of 1
        // just the name is left.
        if (upgradable && (level <= 0 || levelMax > 1)) {
            std::string line = LocaManager::GetString(level > 0 ? "DECO_LEVEL" : "DECO_LEVEL_0");
            // The maximum shown is never below the level: level 3 with a maximum of 2 reads as 3
            // for both.
            line = ReplaceAll(line, "%LEVEL_MAX%", std::to_string(std::max(levelMax, level)));
            line = ReplaceAll(line, "%LEVEL%", std::to_string(level));
            textLevel->SetText(name + line);
        } else {
            textLevel->SetText(name);
        }
    }
    upgradeButtonActive = false;
    for (std::size_t i = 0; i < btnUpgrade.size(); ++i) {
        const Ref<Object>& button = btnUpgrade[i];
        if (!button)
            continue;
        // Button i sells the step from level i to i + 1, so at most one is shown. At level 1 of 3
        // that is button 1, and at level 3 of 3 there is none.
        const bool shown = static_cast<int>(i) == level && static_cast<int>(i) < levelMax;
        button->SetActive(shown);
        upgradeButtonActive = upgradeButtonActive || shown;
        if (auto* label = button->GetBelow<Text>(Search::all))
            label->SetText(description);
    }
}

void DecoMode::SetDecoAction(DecoContainer* slot, int variation) {
    if (!slot)
        return;
    if (slot->isRoom()) {
        // Rooms report only variations above 0, other slots report from 0 on. Emptying a slot
        // passes -1 and reports no action.
        if (variation > 0) {
            QuestSystem::OnAction(ActionType::decorate_room, slot->roomType, variation);
            Log::Info("DecoMode.SetDecoAction: decorate_room");
        }
    } else if (variation >= 0) {
        QuestSystem::OnAction(ActionType::place_decoration);
        Log::Info("DecoMode.SetDecoAction: place_decoration");
    }
    // Independent of the reports above: whatever object now stands in the slot unlocks its lexicon
    // entry.
    if (slot->currentDecoObject)
        Lexicon::UnlockID(slot->currentDecoObject->lexiconID, false);
}

// Locked slots and animation.

void DecoMode::ShowLocked(bool show) {
    // Old markers are removed on every call, so showing twice does not double them.
    for (const Ref<Object>& marker : listLockedImages)
        if (marker)
            marker->Destroy();
    listLockedImages.clear();
    listLocked.clear();
    if (!show || !DecoManager::instance || !lockedMarkerTemplate)
        return;
    for (DecoContainer* slot : DecoManager::instance->GetLocked()) {
        listLocked.push_back(slot);
        listLockedImages.emplace_back(
            &Instantiater::Instantiate(*lockedMarkerTemplate, lockedMarkerTemplate->Parent(), true));
    }
    // Places the markers at once instead of leaving them at the template's position until the next
    // frame.
    PlaceLockedMarkers();
}

void DecoMode::OnReportAnimalRoomTeleport(bool targetReached) {
    if (!targetReached && UIManager::instance)
        UIManager::instance->SetState(UIStateID::room, UIStateStyle::instant);
}

void DecoMode::OnAnimEvent(UIAnimEventType type, bool instant) {
    if (type == UIAnimEventType::selected) {
        // Selecting a room at level 1 or below leads straight to the store for its next step,
        // provided OnUpgrade finds the button active.
        if (state == State::room && currentContainer && currentContainer->level() <= 1)
            OnUpgrade();
    } else if (type == UIAnimEventType::switched) {
        if (DecoContainer* next = nextContainer.Get()) {
            Select(next, UIStateStyle::standard);
            // Cleared only after Select, because SelectNow recognises the waiting slot by this
            // reference. Cleared earlier, the call would count as a new change and start the
            // animation again.
            nextContainer = nullptr;
        }
    }
    UIGroup::OnAnimEvent(type, instant);
}

} // namespace vetora
