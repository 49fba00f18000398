/*
 * Turns a tap on a scene object into a screen change through UIManager. Both handlers act only in
 * the ingame state with a manager present; otherwise they return false before any sound or screen
 * change.
 */
#include "ui/ingame/UITarget.h"

#include "core/audio/SoundPlayer.h"
#include "ui/screens/UIManager.h"

namespace vetora {

bool UITarget::OnClick(IClickable* /*clickable*/) {
    UIManager* manager = UIManager::instance.Get();
    if (UIManager::currentGamestate != UIStateID::ingame || !manager)
        return false;
    SoundPlayer::Play(SoundType::button);
    // The report and the store take targetParameter along; the remaining screens go through
    // SetState, which gets no parameter.
    switch (targetUI) {
    case UIStateID::report: manager->ShowReport(targetParameter); break;
    case UIStateID::store:
        manager->ShowStore(targetParameter, std::string(), std::string(), UIStateStyle::instant);
        break;
    case UIStateID::lexicon: manager->SetState(UIStateID::lexicon, UIStateStyle::instant); break;
    default: manager->SetState(targetUI, UIStateStyle::standard); break;
    }
    return true;
}

// Applies the same gate as UITarget, but the destination is fixed to the store and just the view
// varies.
bool UITargetStore::OnClick(IClickable* /*clickable*/) {
    UIManager* manager = UIManager::instance.Get();
    if (UIManager::currentGamestate != UIStateID::ingame || !manager)
        return false;
    SoundPlayer::Play(SoundType::button);
    manager->ShowStore(view, std::string(), std::string(), UIStateStyle::instant);
    return true;
}

} // namespace vetora
