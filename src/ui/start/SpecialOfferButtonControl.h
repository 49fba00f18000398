#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace vetora {

/// A button for a timed offer of the store, with the time that is left. Of all such buttons that have an offer, the
/// one of the highest priority shows; the others wait their turn.
class SpecialOfferButtonControl final : public Component {
public:
    /// The timer or holiday whose time governs the offer.
    std::string timerID;
    std::string storeView;
    std::string storeItem;
    /// The store item whose availability governs the offer.
    std::string storeID;
    /// The higher wins.
    int priority = 0;
    Ref<Object> objectToDisplay;
    Ref<Text> timerText;

    VETORA_FIELDS(Component, timerID, storeView, storeItem, storeID, priority, objectToDisplay, timerText)

public:
    static inline Ref<SpecialOfferButtonControl> activeButton;
    static inline std::vector<Ref<SpecialOfferButtonControl>> waitingButtons;

    bool initialized = false;
    /// Seconds until the next look at the offer.
    float pauseValue = 0;

    void OnButton();
    void Init();
    void Activate(bool active);
    /// Asks to be shown.
    void Down();
    /// Gives up being shown, and passes the turn on.
    void Up();
    /// Higher priorities first.
    static int Compare(const SpecialOfferButtonControl& a, const SpecialOfferButtonControl& b);

private:
    void OnCreated() override;
    void OnStarted() override { Init(); }
    void OnFrame() override;
    void OnDestroyed() override;

    float Poll();
    bool IsShown() const { return activeButton.Get() == this; }
};

} // namespace vetora
