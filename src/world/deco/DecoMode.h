#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupType.h"
#include "ui/screens/UIGroup.h"
#include "ui/screens/UIStateStyle.h"
#include "world/deco/DecoModeTab.h"
#include "world/deco/DecoType.h"

#include <string>
#include <vector>

namespace vetora {

class DecoContainer;
class Slot;
struct DecoVariationInfo;

/// The screen in which the player fills the clinic's decoration slots from the stock: a tab per kind, the choices of
/// the selected slot and its level. An unowned choice shows in the slot as a preview while the store offers it.
class DecoMode final : public UIGroup {
public:
    VETORA_NESTED_ENUM(State, off, room, free, deco);

    /// Decoration slots lie on physics layer 7.
    static constexpr unsigned decoLayerMask = 128;
    static constexpr float cameraShiftTime = 0.5F;

    Ref<Object> availableTemplate;
    Ref<Object> selectedTemplate;
    Ref<Object> lockedTemplate;
    Ref<Object> buyTemplate;
    Ref<Object> unavailableTemplate;
    Ref<Object> emptyTemplate;
    Ref<Object> emptySelectedTemplate;
    Ref<Object> lockedMarkerTemplate;
    /// Index is the level from which the button buys the next step.
    std::vector<Ref<Object>> btnUpgrade;
    Ref<Object> btnClose;
    Ref<Object> slotBackground;
    Ref<Object> btnStore;
    Ref<Text> textLevel;
    Ref<Object> objLevelProgress;
    Ref<Slider> sliderLevelProgress;
    Ref<Text> textLevelProgress;
    Ref<DecoModeTab> indoorTabTemplate;
    Ref<DecoModeTab> outdoorTabTemplate;

    VETORA_FIELDS(UIGroup, availableTemplate, selectedTemplate, lockedTemplate, buyTemplate, unavailableTemplate,
                  emptyTemplate, emptySelectedTemplate, lockedMarkerTemplate, btnUpgrade, btnClose, slotBackground,
                  btnStore, textLevel, objLevelProgress, sliderLevelProgress, textLevelProgress, indoorTabTemplate,
                  outdoorTabTemplate)

public:
    static inline Ref<DecoMode> instance;
    /// The slot that decoration mode has selected, or none.
    static inline Ref<DecoContainer> currentContainer;
    /// The slot to select once the switch animation is over.
    static inline Ref<DecoContainer> nextContainer;

    State state = State::off;
    std::vector<Ref<Slot>> currentSlots;
    /// The variation each button of `currentSlots` stands for; -1 is no decoration.
    std::vector<int> slotVariations;
    std::vector<const DecoVariationInfo*> currentVariations;
    std::vector<DecoContainer*> listLocked;
    std::vector<Ref<Object>> listLockedImages;
    bool upgradeButtonActive = false;
    DecoType prePurchaseType = DecoType::undef;
    int prePurchaseVariation = -1;
    int prePurchaseLevel = 0;
    /// The selected slot shows a preview that is not paid for.
    bool temporaryDeco = false;
    std::vector<Ref<DecoModeTab>> currentTabs;
    /// The slots that the tabs choose from.
    std::vector<DecoContainer*> container;

    /// While the screen is shown or hiding; rooms ignore taps then.
    static bool active() { return instance && instance->uiActive(); }

    static void Select(DecoContainer* slot, UIStateStyle style);
    /// After a purchase a pending preview is kept and reported; in every case the selection is built again.
    static bool UpdateSelection(bool purchased);
    static bool OnBack();

    void OnCloseButton();
    void OnClose();
    void OnTab(DecoType type);
    void BuyVariation(const Object& button);
    void SetVariation(const Object& button);
    void OnUpgrade();
    ClosePopupRetval OnStoreClosed(PopupRetval answer);
    void ShowLocked(bool show);
    void SetLevel(const std::string& locaID, const std::string& descriptionLocaID,
                  const std::string& upgradeDescriptionLocaID, int level, int levelMax, bool locked, bool upgradable);
    static void SetDecoAction(DecoContainer* slot, int variation);
    void OnReportAnimalRoomTeleport(bool targetReached);

    void Init() override;
    void Reset() override;
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    void OnAnimEvent(UIAnimEventType type, bool instant) override;
    using UIGroup::OnAnimEvent;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnFrame() override;
    /// Each lock over its slot, where the camera sees it.
    void PlaceLockedMarkers();
    void BuildTabs();
    void SelectNow(DecoContainer* slot, UIStateStyle style);
    void BuildChoices(DecoContainer& slot);
    /// A button cloned beside its template, named after what it stands for.
    Slot* AddChoice(const Ref<Object>& original, int variation, std::string_view name);
    /// The variation the tapped button stands for, or none for a button of no row.
    const int* ChoiceOf(const Object& button) const;
    /// The slot shows what it showed before the preview.
    void TakePreviewBack();
    void EndPreview();
    void OpenStorePopup(const std::string& storeID);
};

} // namespace vetora
