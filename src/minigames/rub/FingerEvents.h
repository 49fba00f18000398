#pragma once

#include "platform/input/SceneInput.h"

namespace vetora {

/// What a game that follows one finger over the scene hears: the finger going down, each step of a drag from its
/// beginning on, and the finger lifting.
template <class Game>
struct FingerEvents {
    using Handler = void (Game::*)(const PointerEvent&, IClickable*);

    static void Join(Game* game, Handler down, Handler drag, Handler up) {
        SceneInput::onPointerDown.Join(game, down);
        SceneInput::onDragBegin.Join(game, drag);
        SceneInput::onDrag.Join(game, drag);
        SceneInput::onPointerUp.Join(game, up);
    }
    static void Leave(Game* game) {
        SceneInput::onPointerDown.LeaveAll(game);
        SceneInput::onDragBegin.LeaveAll(game);
        SceneInput::onDrag.LeaveAll(game);
        SceneInput::onPointerUp.LeaveAll(game);
    }
};

} // namespace vetora
