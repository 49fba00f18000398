#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/World.h"
#include "progression/events/EventButtons.h"

namespace vetora {

/// The in-game screen. Until it exists its counters sit at the screen's origin and it takes no back key.
class IngameUI {
public:
    /// Raised for every tapped event button.
    static inline Event<EventButtonType> actionOnEventButton;

    static inline Vec2 targetCoins{};
    static inline Vec2 targetXp{};
    static inline Vec2 targetDiamonds{};

    /// Whether the tapped event button has done its work and leaves the bar. Until the screen's features exist, none
    /// has anything to open.
    static bool OnEventButton(EventButtonType type) {
        actionOnEventButton.Raise(type);
        return false;
    }
    /// Forwards to the bar of event buttons, if there is one.
    static void ShowEventButton(EventButtonType type, int count, bool overrideCount, bool playSoundIfAlreadyVisible) {
        if (auto* bar = World::Get().FindFirst<EventButtons>())
            bar->AddButton(type, count, overrideCount, playSoundIfAlreadyVisible);
    }
    static bool OnBack() { return false; }
    static void HideEventButton(EventButtonType /*type*/) {}
    static void HideDecoButton(bool hide) { decoButtonHidden = hide; }
    static void HideOptionsButton(bool hide) { optionsButtonHidden = hide; }

    static inline bool decoButtonHidden = false;
    static inline bool optionsButtonHidden = false;
    static void OnStoreClose() {}
};

} // namespace vetora
