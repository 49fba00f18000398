/*
 * Ties the detail block to the life of the screen: the block gets the selected room on creation
 * and on each showing, and null on hiding. The close button and the back action both end in Close,
 * which picks the next screen state by whether a patient is selected.
 */
#include "world/deco/DecoRoom.h"

#include "core/audio/SoundPlayer.h"
#include "ui/screens/UIManager.h"
#include "world/deco/DecoRoomDetails.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

namespace vetora {

void DecoRoom::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
    if (details)
        details->SetRoom(Room::selected.Get());
}

void DecoRoom::OnDestroyed() {
    // A newer screen may have taken the slot already, and its entry must survive.
    if (instance.Get() == this)
        instance = nullptr;
}

void DecoRoom::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    // A hidden group keeps running, so the block lets go of its room here: the camera stops and a preview goes back.
    if (details)
        details->SetRoom(show ? Room::selected.Get() : nullptr);
    UIGroup::Show(show, newState, lastState, instant);
}

void DecoRoom::OnClose() {
    SoundPlayer::Play(SoundType::button);
    Close();
}

bool DecoRoom::Close() {
    if (!instance)
        return false;
    // Read once before the state changes, so that both choices below agree.
    const bool withPatient = Room::selectedAnimal() != nullptr;
    if (UIManager::instance)
        UIManager::instance->SetState(withPatient ? UIStateID::room : UIStateID::ingame, UIStateStyle::standard);
    if (!withPatient)
        Facility::TeleportTo(static_cast<Room*>(nullptr), nullptr);
    return false;
}

bool DecoRoom::OnBack() {
    if (!instance || !instance->uiActive())
        return false;
    SoundPlayer::Play(SoundType::button);
    instance->Close();
    return true;
}

} // namespace vetora
