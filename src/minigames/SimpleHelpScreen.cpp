/*
 * Places the help hand on its start anchor and turns it towards the target. The setters store each
 * anchor with its interface rectangle, ShowHelp picks one of two pictures, and UpdatePosition
 * repeats the placing late in each frame. Positions are kept relative to the middle of the screen,
 * so half the screen size is added back before the hand is placed.
 */
#include "minigames/SimpleHelpScreen.h"

#include "engine/runtime/Screen.h"
#include "ui/screens/UIManager.h"

#include <cmath>

namespace vetora {
namespace {

/// Degrees from `from` to `to`, clockwise positive; a vector of almost no length counts as zero.
float SignedAngle(Vec2 from, Vec2 to) {
    const auto normalised = [](Vec2 v) {
        const float length = std::sqrt(v.x * v.x + v.y * v.y);
        return length < 0.00001F ? Vec2{} : v / length;
    };
    const Vec2 a = normalised(from);
    const Vec2 b = normalised(to);
    // The first argument is positive for a clockwise turn: from (0, 1) to (1, 0) it is 1 with a
    // dot product of 0, which gives 90 degrees. A zero vector makes both arguments 0 and the angle
    // 0.
    return std::atan2(a.y * b.x - a.x * b.y, a.x * b.x + a.y * b.y) * 57.29578F;
}

Rect* RectOf(Object* object) {
    return object ? object->Get<Rect>() : nullptr;
}

/// Where an anchor is on the interface, measured from the middle of the screen.
Vec2 InterfacePosition(const Ref<Object>& anchor, const Ref<Rect>& anchor2D) {
    // An interface element at the centre of the screen yields (0, 0). The other path dereferences
    // the anchor, so callers check it first.
    if (anchor2D) {
        const Vec3 onScreen = anchor2D->GetObject().Position();
        return Vec2(onScreen.x, onScreen.y) - Screen::Size() * 0.5F;
    }
    return UIManager::GetUIPosition(anchor->Position());
}

} // namespace

void SimpleHelpScreen::SetHelp(Object* start, Object* target, bool showHand) {
    SetAnchors(start, target);
    ShowHelp(showHand, false);
}

void SimpleHelpScreen::SetAnchors(Object* start, Object* target) {
    SetStartAnchor(start);
    SetTargetAnchor(target);
}

void SimpleHelpScreen::SetStartAnchor(Object* start) {
    anchorStart = start;
    anchorStart2D = RectOf(start);
}

void SimpleHelpScreen::SetTargetAnchor(Object* target) {
    anchorTarget = target;
    anchorTarget2D = RectOf(target);
}

void SimpleHelpScreen::ShowHelp(bool showHand, bool alternate) {
    show = showHand;
    if (helpObject)
        helpObject->GetObject().SetActive(showHand && !alternate);
    if (helpObjectAlternate)
        helpObjectAlternate->GetObject().SetActive(showHand && alternate);
    // Must be chosen before UpdatePosition, which moves only the picture in use.
    curHelpObject = alternate ? helpObjectAlternate : helpObject;
    if (showHand)
        UpdatePosition();
}

void SimpleHelpScreen::HideHelp() {
    if (curHelpObject)
        curHelpObject->GetObject().SetActive(false);
}

void SimpleHelpScreen::UpdatePosition() {
    if (!anchorStart)
        return;
    posStart = InterfacePosition(anchorStart, anchorStart2D);
    Object* hand = curHelpObject ? &curHelpObject->GetObject() : nullptr;
    if (hand) {
        const Vec2 onScreen = posStart + Screen::Size() * 0.5F;
        hand->SetPosition(Vec3(onScreen.x, onScreen.y, hand->Position().z));
    }
    float angle = 0;
    // With no target, or one equal to the start, the angle stays 0 and the hand stands upright.
    if (anchorTarget && anchorTarget != anchorStart) {
        posTarget = InterfacePosition(anchorTarget, anchorTarget2D);
        // A target straight above gives 0, one straight to the right 90 clockwise and therefore a
        // z angle of -90.
        angle = -SignedAngle(Vec2(0, 1), posTarget - posStart);
    }
    if (hand)
        hand->SetLocalEuler(Vec3(0, 0, angle));
}

} // namespace vetora
