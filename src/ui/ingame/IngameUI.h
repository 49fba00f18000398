#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/toolkit/Notifier.h"
#include "progression/events/EventButtonType.h"
#include "progression/events/EventButtons.h"
#include "ui/screens/UIGroup.h"
#include "ui/widgets/AnimatedValue.h"
#include "world/rooms/Room.h"

namespace vetora {

/// The in-game screen: the level with its bar, the coins and diamonds, the quest badge and the bar of event buttons,
/// and the buttons that open the other screens. Flying rewards land on its counters.
class IngameUI final : public UIGroup {
public:
    static inline Ref<IngameUI> instance;
    /// Raised for every tapped event button, before anything else looks at it.
    static inline Event<EventButtonType> actionOnEventButton;

    /// Where flying rewards land: the world positions of the target rectangles, kept up to date while the screen
    /// exists. Until then they stay where they were put.
    static inline Vec2 targetCoins{};
    static inline Vec2 targetXp{};
    static inline Vec2 targetDiamonds{};

    Ref<EventButtons> eventButtons;
    Ref<Notifier> notifierQuests;
    Ref<Object> rectTargetXp;
    Ref<Object> rectTargetCoins;
    Ref<Object> rectTargetDiamonds;
    Ref<Object> btnStore;
    Ref<Object> btnHelper;
    Ref<Object> btnQuest;
    Ref<Object> btnDeco;
    Ref<Object> btnOptions;
    Ref<Object> btnDecoRoom;
    /// The coin and diamond display, which follows `anchorDisplay`.
    Ref<Object> display;
    Ref<Object> anchorDisplay;
    Ref<Image> imgXpfill;
    Ref<Text> txtLevel;
    Ref<AnimatedValue> valueCoins;
    Ref<AnimatedValue> valueDiamonds;
    Ref<Object> imgXp;
    Ref<Object> imgCoin;
    Ref<Object> imgDiamonds;
    /// The share of the bar that an empty and a full level show.
    float xpFillAmountMin = 0.1F;
    float xpFillAmountMax = 0.9F;

    VETORA_FIELDS(UIGroup, eventButtons, notifierQuests, rectTargetXp, rectTargetCoins, rectTargetDiamonds, btnStore,
                  btnHelper, btnQuest, btnDeco, btnOptions, btnDecoRoom, display, anchorDisplay, imgXpfill, txtLevel,
                  valueCoins, valueDiamonds, imgXp, imgCoin, imgDiamonds, xpFillAmountMin, xpFillAmountMax)

public:
    void Init() override;
    /// "home", "deco", "store", "helper", "quests", "report" and "options".
    void OnButton(const std::string& id) override;
    void Reset() override;
    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    using UIGroup::OnAnimEvent;
    void OnAnimEvent(UIAnimEventType type) override;

    static void ShowEventButton(EventButtonType type, int count, bool overrideCount, bool playSoundIfAlreadyVisible);
    static void HideEventButton(EventButtonType type);
    static void HideDecoButton(bool hide);
    static void HideOptionsButton(bool hide);
    /// Whether the tapped event button has done its work and leaves the bar.
    static bool OnEventButton(EventButtonType type);
    /// The last taker of the back key: leaves the room, or else goes back to the start menu.
    static bool OnBack();
    static void OnShowStore();
    static void OnStoreClose() {}
    static void OnTutorialProgress(const std::string& text);
    void OnToReception(bool targetReached);

    void OnCurrenciesUpdated(int coins, int diamonds, bool save);
    void OnXpUpdated(int level, int xp, float progress);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnEndOfFrame() override;

    static EventButtons* Bar();
    void PlaceDisplay();
    void UpdateRoomButtons();

    /// The room that was selected when last looked.
    Ref<Room> decoRoom;
    bool roomSeen = false;
};

} // namespace vetora
