#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"
#include "minigames/IMinigameScreen.h"

namespace vetora {

/// A minigame screen whose only content is the help hand: placed on its start anchor and turned to point at its target,
/// each of which may be an element of the interface or an object of the scene that it follows frame by frame.
class SimpleHelpScreen : public IMinigameScreen {
public:
    Ref<Rect> helpObject;
    /// Another picture, for example for turning the other way; optional.
    Ref<Rect> helpObjectAlternate;

    VETORA_FIELDS(IMinigameScreen, helpObject, helpObjectAlternate)

public:
    Ref<Object> anchorStart;
    Ref<Object> anchorTarget;
    /// The anchors when they are elements of the interface.
    Ref<Rect> anchorStart2D;
    Ref<Rect> anchorTarget2D;
    /// Where the anchors were last seen on the interface.
    Vec2 posStart{};
    Vec2 posTarget{};
    bool show = false;
    Ref<Rect> curHelpObject;

    void SetHelp(Object* start, Object* target, bool showHand);
    void SetAnchors(Object* start, Object* target);
    void SetStartAnchor(Object* start);
    void SetTargetAnchor(Object* target);
    void ShowHelp(bool showHand, bool alternate);
    void ShowHelp(bool showHand) { ShowHelp(showHand, false); }
    void HideHelp();
    /// Anchors the hand in use at the start and turns it to the target.
    void UpdatePosition();

private:
    void OnLateFrame() override { UpdatePosition(); }
};

/// Marks the pick minigame's screen.
class HelpScreenPick final : public Component {};

} // namespace vetora
