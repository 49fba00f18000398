/*
 * Runs the action bar for the selected room through one static instance. Init files the buttons by
 * type and joins their clicks to OnAction, while Show joins scene taps to OnTap for as long as the
 * bar is up. OnFrame decides when a refresh is due, and Refresh derives the visible buttons, the
 * icon of the next step and, on request, the highlight from Room::selected and its patient. The
 * static calls change nothing while instance is empty.
 */
#include "ui/actionbar/ActionButtons.h"

#include "core/audio/SoundPlayer.h"
#include "core/diseases/Diseases.h"
#include "core/helpers/Helpers.h"
#include "core/patients/AnimalData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "minigames/MinigameManager.h"
#include "platform/analytics/EventTracker.h"
#include "platform/input/SceneInput.h"
#include "ui/screens/UIManager.h"
#include "world/facility/Facility.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/Room.h"

namespace vetora {

namespace {

using enum ActionButtonType;

void SetState(UIStateID state, UIStateStyle style) {
    if (UIManager::instance)
        UIManager::instance->SetState(state, style);
}

/// The reception counts how its patients are first looked at.
void TrackLobbyTap(const char* what) {
    if (Room::selectedType() == RoomType::reception)
        EventTracker::OnEvent("Lobby_tap", "object", what);
}

/// The minigame that a care button starts; none for the others.
TherapyID CareTherapy(ActionButtonType type) {
    // The undef result tells OnAction that the type starts no minigame, which leaves the clipboard
    // and the flap to branches of their own.
    switch (type) {
    case giveFood: return TherapyID::giveFood;
    case giveWater: return TherapyID::giveWater;
    case giveTreat: return TherapyID::giveTreat;
    case clean: return TherapyID::cleanBox;
    case stroke: return TherapyID::stroke;
    default: return TherapyID::undef;
    }
}

const Therapy* TherapyOf(TherapyID id) {
    // The id is the index into the table. An index past the end and an empty slot both give
    // nullptr.
    const auto index = IndexOf(id);
    return index < Diseases::therapies.size() && Diseases::therapies.at(index) ? &*Diseases::therapies.at(index)
                                                                               : nullptr;
}

bool PersonalHelperOn(const AnimalData& patient) {
    return Helpers::instance && Helpers::instance->helperAnimalID() == patient.id();
}

} // namespace

Vec2 ActionButtons::statusIconsOrigin() {
    return instance && instance->posStatusIcons ? Vec2(instance->posStatusIcons->Position()) : Vec2{};
}

void ActionButtons::UpdateButtons(bool highlights) {
    if (instance)
        instance->Refresh(highlights);
}

void ActionButtons::ShowButton(ActionButtonType type, bool show, bool enabled) {
    if (!instance || IndexOf(type) >= instance->buttons.size())
        return;
    ActionButton* button = instance->buttons.at(IndexOf(type)).Get();
    if (!button)
        return;
    if (Button* pressable = button->button())
        pressable->SetInteractable(enabled);
    button->GetObject().SetActive(show);
}

bool ActionButtons::HighlightButton(ActionButtonType type, bool highlight) {
    if (!instance || IndexOf(type) >= instance->buttons.size())
        return highlight;
    // A reference into the array, so the assignment at the end updates the stored state, even for
    // an empty slot or a button without a player.
    bool& stored = instance->buttonHighlighted.at(IndexOf(type));
    if (ActionButton* button = instance->buttons.at(IndexOf(type)).Get())
        if (auto* player = button->GetObject().Get<ClipPlayer>()) {
            // The default clip is set on each call, but Play runs only when the state changes, so
            // repeated refreshes do not start the same animation again.
            player->SetDefaultClip(highlight ? instance->aniButtonHightlight : instance->aniButtonStd);
            if (stored != highlight)
                player->Play();
        }
    stored = highlight;
    return highlight;
}

void ActionButtons::OnAction(ActionButton* button) {
    // Presses during a screen transition are dropped, so a second press cannot start another
    // change of state in the middle of one.
    if (!button || UIManager::IsTransitionActive())
        return;
    const ActionButtonType type = button->type;
    if (type == clipboard) {
        SetState(UIStateID::clipboard, UIStateStyle::instant);
        TrackLobbyTap("button");
    } else if (const TherapyID therapy = CareTherapy(type); therapy != TherapyID::undef) {
        MinigameManager::StartMinigame(therapy);
    } else if (type == flap) {
        // Only an AnimalBox has a flap to work. For another kind of room, or none, the cast gives
        // null and OnFlap is not called.
        if (auto* box = dynamic_cast<AnimalBox*>(Room::selected.Get()))
            box->OnFlap();
    }
    // The action itself has been handed on by now. The two checks below decide whether the sound
    // is played and selectedAction is updated.
    if (!Room::selected) {
        Log::Error("ActionButtons.OnAction - no room selected!");
        return;
    }
    if (!Room::selected->animal) {
        Log::Error("ActionButtons.OnAction - no animal in selected room!");
        return;
    }
    SoundPlayer::Play(type == clipboard ? SoundType::page : SoundType::button);
    selectedAction = type;
}

void ActionButtons::OnTap(const PointerEvent& /*data*/, Object* obj) {
    // Refresh shows the icon only while a step is due and no personal helper is on the patient, so
    // its active state doubles as the condition for opening the chart by a tap.
    if (!obj || !therapyNextIcon || !therapyNextIcon->GetObject().IsActive() || !obj->Get<AnimalData>())
        return;
    SetState(UIStateID::clipboard, UIStateStyle::standard);
    SoundPlayer::Play(SoundType::button);
    TrackLobbyTap("animal");
}

void ActionButtons::OnHelperStatusChanged(HelperType /*type*/, bool /*hired*/) {
    // The arguments are not read: each marker is worked out anew from Helpers. That is why Show
    // can call this with undef and false just to bring the markers up to date.
    const AnimalData* patient = Room::selectedAnimal();
    if (!uiActive() || !patient)
        return;
    for (const HelperMarker& entry : helperMarker)
        if (entry.marker)
            entry.marker->SetActive(Helpers::instance &&
                                    Helpers::instance->IsHelperActiveOnAnimalAction(entry.type, patient->id()));
}

void ActionButtons::Init() {
    buttons = {};
    for (ActionButton* button : GetObject().GetAllBelow<ActionButton>(Search::all)) {
        if (IndexOf(button->type) >= buttons.size())
            continue;
        // If two buttons share a type, the later one takes the slot, though the clicks of both are
        // joined.
        buttons.at(IndexOf(button->type)) = button;
        button->GetObject().SetActive(false);
        if (Button* pressable = button->button()) {
            // Init runs again with every new session; a press must still make one call.
            pressable->onClicked.LeaveAll(this);
            // The lambda holds a Ref and tests it at each press, in case the button is gone by
            // then.
            pressable->onClicked.Join(this, [this, target = Ref<ActionButton>(button)] {
                if (target)
                    OnAction(target.Get());
            });
        }
    }
    Reset();
    UIGroup::Init();
}

void ActionButtons::Reset() {
    UIGroup::Reset();
}

void ActionButtons::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    UIGroup::Show(show, newState, lastState, instant);
    if (show) {
        UpdateButtons(true);
        OnHelperStatusChanged(HelperType::undef, false);
        // Shown again and again, and each tap is still heard once.
        SceneInput::onTap.JoinOnce(this, &ActionButtons::OnTap);
    } else {
        SceneInput::onTap.Leave(this, &ActionButtons::OnTap);
    }
}

void ActionButtons::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
    Helpers::OnStatusChange.Join(this, &ActionButtons::OnHelperStatusChanged);
}

void ActionButtons::OnDestroyed() {
    // Both events are static and can outlive this bar, so its handlers have to be taken out here.
    SceneInput::onTap.LeaveAll(this);
    Helpers::OnStatusChange.LeaveAll(this);
    // Only the current holder clears the pointer. If another bar has already put itself there in
    // OnCreated, it stays registered.
    if (instance == this)
        instance = nullptr;
}

void ActionButtons::OnFrame() {
    Room* room = Room::selected.Get();
    if (uiActive() && room) {
        if (room->animal && room->roomType == RoomType::box) {
            // Equipment can change while the box stays selected, hence the regular refresh. The
            // test is strictly greater: with frames of 0.25 s the counter is 1 after four, and the
            // fifth triggers the refresh.
            counter += Time::Delta();
            if (counter > refreshSeconds) {
                UpdateButtons(false);
                counter = 0;
            }
        } else if (room->animal) {
            // In other rooms with a patient only the chart button is kept on; the care buttons
            // belong to boxes.
            ShowButton(clipboard, true, true);
        } else if (const ActionButton* chart = buttons.at(IndexOf(clipboard)).Get();
                   activated || (chart && chart->GetObject().IsActiveSelf())) {
            // The patient has left the room that is still selected, and takes its buttons along.
            UpdateButtons(true);
        }
        Poll();
    } else if (activated) {
        // The last refresh found a patient in a box, but the bar is now inactive or no room is
        // selected. In the latter case Refresh clears activated, so this branch runs just once.
        UpdateButtons(true);
    }
}

void ActionButtons::Refresh(bool highlights) {
    // Hiding everything first removes buttons left over from another room or patient, also when
    // the method returns early below. A refresh without highlights skips this, so a change of room
    // or patient needs the full one.
    if (highlights)
        for (std::size_t i = 0; i < buttons.size(); ++i)
            ShowButton(static_cast<ActionButtonType>(i), false, false);

    Room* room = Room::selected.Get();
    AnimalData* patient = room ? room->animal : nullptr;
    const bool inBox = room && room->roomType == RoomType::box;
    // Set before the early return, so that a patient's departure clears it and OnFrame stops
    // asking for refreshes.
    activated = patient && inBox;
    if (bgMainButtons)
        bgMainButtons->SetEnabled(activated);
    if (!patient)
        return;

    if (inBox) {
        // Filled equipment leaves its button visible but not pressable: with food filled and water
        // empty, giveFood is greyed out of use while giveWater can be pressed.
        ShowButton(giveFood, true, !room->IsEquipmentFilled(RoomEquipmentType::food));
        ShowButton(giveWater, true, !room->IsEquipmentFilled(RoomEquipmentType::water));
        ShowButton(clean, true, !room->IsEquipmentFilled(RoomEquipmentType::clean));
        // Treat, flap and stroke need the patient inside; while it is out, their buttons show but
        // cannot be pressed.
        const bool atHome = !patient->IsOutsideBox();
        ShowButton(giveTreat, true, atHome);
        ShowButton(flap, true, atHome);
        ShowButton(stroke, true, atHome);
    }
    ShowButton(clipboard, true, true);

    const TherapyID step = Facility::GetStepTodo(patient);
    const bool due = step != TherapyID::undef;
    if (therapyNextIcon) {
        // A due step without a table entry leaves the sprite as it was, and the icon can still
        // show. An entry without buttonIcon falls back to buttonNormal.
        const Therapy* therapy = due ? TherapyOf(step) : nullptr;
        if (therapy)
            therapyNextIcon->SetSprite(therapy->buttonIcon ? therapy->buttonIcon : therapy->buttonNormal);
        therapyNextIcon->GetObject().SetActive(due && !PersonalHelperOn(*patient));
    }

    if (!highlights)
        return;
    // Outside a box nothing counts as filled, so without a due step water takes the highlight on its hidden button.
    const bool water = room->IsEquipmentFilled(RoomEquipmentType::water);
    const bool food = room->IsEquipmentFilled(RoomEquipmentType::food);
    const bool cleaned = room->IsEquipmentFilled(RoomEquipmentType::clean);
    // The conditions form a chain in which at most one is true: a due step first, then water, food
    // and cleaning. With nothing due, water filled and food empty, only giveFood gets true. The
    // calls with false matter too, as they put the other buttons back to the standard clip.
    HighlightButton(clipboard, due);
    HighlightButton(giveWater, !due && !water);
    HighlightButton(giveFood, !due && water && !food);
    HighlightButton(clean, !due && water && food && !cleaned);
    HighlightButton(stroke, false);
    HighlightButton(giveTreat, false);
}

} // namespace vetora
