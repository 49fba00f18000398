/*
 * Connects the paged album to the saved postcards. Show gives the pager its number of entries, and
 * the pager asks for the content of a cell through GetData, which looks up id, picture and reward
 * by index. A tap comes back from the cell through OnPhotoClicked and goes on to Postcards, which
 * pays.
 */
#include "progression/postcards/PostcardsUI.h"

#include "core/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "progression/photo/PhotoStudio.h"
#include "progression/postcards/Postcard.h"
#include "progression/postcards/Postcards.h"

namespace vetora {

using Photography::PhotoStudio;
using Photography::PhotoType;

void PostcardsUI::OnCreated() {
    instance = this;
    Switchable::OnCreated();
    if (scrollablePage) {
        const Ref<PostcardsUI> self = this;
        scrollablePage->RequireData = [self](Object& cell, int index, bool visibleToUser, DateTime time) {
            if (self)
                self->GetData(cell, index, visibleToUser, time);
        };
    }
}

void PostcardsUI::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void PostcardsUI::OnEnabled() {
    if (scrollablePage)
        scrollablePage->OnScroll = &PostcardsUI::OnScroll;
}

void PostcardsUI::OnDisabled() {
    // An empty function takes the handler's place, so scrolling plays no page sound while the
    // album is disabled.
    if (scrollablePage)
        scrollablePage->OnScroll = [] {};
}

void PostcardsUI::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    // Must come before the count is read, or the pager would be given entries for postcards that
    // are then forgotten.
    Postcards::Check();
    const int count = Postcards::GetCurrentPostcardsCount();
    if (scrollablePage)
        scrollablePage->SetNumEntries(count);
    if (objEmpty)
        objEmpty->SetActive(count == 0);
    Switchable::Show(show, newState, lastState, instant);
}

void PostcardsUI::GetData(Object& cell, int index, bool /*visibleToUser*/, DateTime /*time*/) const {
    Postcard* postcard = cell.Get<Postcard>();
    if (!postcard) {
        Log::Error("Postcards.GetData(): {} missing postcard component!", cell.Name());
        return;
    }
    const int id = Postcards::GetPostcardID(index);
    if (id == -1) {
        // Without a picture SetData also hides the cell, so an index past the end of the list
        // shows nothing.
        postcard->SetData(-1, {}, 0);
        return;
    }
    postcard->SetData(id, PhotoStudio::LoadPhoto(id, PhotoType::postcard), Postcards::GetReward(id));
}

void PostcardsUI::OnPhotoClicked(Postcard& postcard) const {
    // The badge goes only when coins were really paid; a tap on a card already collected changes
    // nothing.
    if (Postcards::OnPhotoClicked(postcard.id(), Vec2(postcard.GetObject().Position())))
        postcard.OnCollected();
}

void PostcardsUI::OnScroll() {
    SoundPlayer::Play(SoundType::page);
}

} // namespace vetora
