#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "store/catalogue/CurrencyType.h"
#include "ui/popups/OnPopupButtonDelegate.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupType.h"
#include "ui/screens/OverlayType.h"
#include "ui/screens/UIStateData.h"
#include "ui/screens/UIStateStyle.h"

#include <array>
#include <functional>
#include <optional>

namespace vetora {

class Sprite;
template <class T>
class Asset;

/// The one state machine of the interface: which groups are on screen, the back key, deep links into the store, the
/// frame rate, and the way back to the start menu behind the overlay.
class UIManager final : public Component {
public:
    static constexpr float performanceChangeDelay = 2;
    static constexpr int reducedFrameRate = 20;

    static inline Ref<UIManager> instance;
    /// One slot for each state; empty for a state without a row.
    static inline std::array<std::optional<UIStateData>, IndexOf(UIStateID::COUNT)> table{};
    static inline UIStateID currentState = UIStateID::undef;
    static inline UIStateID nextState = UIStateID::undef;
    static inline UIStateID prevState = UIStateID::undef;
    static inline UIStateID currentGamestate = UIStateID::undef;
    static inline UIStateStyle currentStateChangeStyle = UIStateStyle::standard;
    static inline bool backToStart = false;
    /// Every group below the manager, including those that are switched off.
    static inline std::vector<Ref<UIGroup>> groups;
    static inline Event<> OnShowStore;
    static inline Ref<Rect> rectCanvas;

    /// Used once, for the drag threshold.
    Ref<Canvas> canvas;
    /// In any order.
    std::vector<UIStateData> states;
    Ref<PopupManager> popupGroup;
    Ref<UIGroup> overlayGroup;
    Ref<Object> levelUp;
    Ref<Object> dragItem;
    Ref<Image> dragItemImage;
    bool debug = false;
    std::vector<UIStateID> switchOrder;

    /// Seconds until the frame rate may drop; -1 when idle.
    float timerPerformanceChange = -1;
    int frameRateStd = 0;

    VETORA_FIELDS(Component, canvas, states, popupGroup, overlayGroup, levelUp, dragItem, dragItemImage, debug,
                  switchOrder)

public:
    void SetState(UIStateID state, UIStateStyle style);
    static bool IsTransitionActive();
    bool OnBack();
    void ShowStore(const std::string& view, const std::string& itemId, const std::string& category, UIStateStyle style);
    void ShowStore(Store::CurrencyType currency);
    static bool IsStoreOpened();
    void ShowReport(const std::string& tab);
    void ShowPopup(PopupType type, const std::string& text, OnPopupButtonDelegate callback);
    void ShowPopup(PopupType type, const std::string& text, const Asset<Sprite>& sprite,
                   OnPopupButtonDelegate callback);
    void ShowPopup(PopupType type, std::vector<std::string> texts, std::vector<Asset<Sprite>> sprites,
                   OnPopupButtonDelegate callback);
    void RevertState(bool setCamFree);

    static void GoBackToStart();
    /// Every group but the overlay.
    static void Reset();
    static void OverlaySwitch(OverlayType type, std::function<void(bool)> callback);
    static void SetDragItemData(const Asset<Sprite>& image);
    static void ShowDragItem(bool show, Vec3 position);
    static Vec2 GetUIPosition(Vec3 worldPos);
    static void OnGroupHidden(const UIGroup& group, bool initialization);

    static const UIStateData* Row(UIStateID state);

private:
    /// The start menu is where the machine begins, and each state has one row.
    void CheckContent() const override;
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void ApplyNextState(bool instant);
    void HideLeftOverScreens(const UIStateData* current, const UIStateData* next, bool instant);
    bool CheckStatesSwitch();
    /// False when the rest of the frame's step is to be skipped.
    bool FollowDeepLink();
    void RestartPerformanceTimer();
    static void OnOverlayToStartmenu(bool targetReached);

    bool firstFrameDone = false;
};

} // namespace vetora
