/*
 * Passes popup requests on to PopupManager and keeps the requested screen state in a static field.
 * The two ShowPopup overloads differ only in whether a sprite goes along.
 */
#pragma once

#include "ui/popups/PopupManager.h"

namespace vetora {

VETORA_ENUM(UIStateID, undef, empty, start, ingame, unused1, store, quests, lexicon, room, minigame, clipboard,
            dailyReward, postcards, lootBox, helper, decoMode, discharge, report, roomDeco, COUNT);
VETORA_ENUM(UIStateStyle, standard, instant, additive, crossfade);

/// The screen states and the way to the popups.
class UIManager {
public:
    /// The state requested.
    static inline UIStateID nextState = UIStateID::undef;

    // The callback is taken by value and moved on, so the caller's own delegate is not affected by
    // the move.
    static void ShowPopup(PopupType type, const std::string& text, OnPopupButtonDelegate callback) {
        PopupManager::Show(type, {text}, {}, std::move(callback));
    }
    static void ShowPopup(PopupType type, const std::string& text, const Asset<Sprite>& sprite,
                          OnPopupButtonDelegate callback) {
        PopupManager::Show(type, {text}, {sprite}, std::move(callback));
    }
    static void ShowStore(const std::string& /*view*/, const std::string& /*itemId*/, const std::string& /*category*/,
                          UIStateStyle /*style*/) {
        // Only the request is recorded here, and it is the same whatever the arguments are.
        nextState = UIStateID::store;
    }
};

} // namespace vetora
