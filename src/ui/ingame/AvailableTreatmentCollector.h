#pragma once

#include "engine/scene/Component.h"
#include "progression/events/EventButtonType.h"
#include "world/rooms/IndicatorType.h"

namespace vetora {

class AnimalData;
class Room;
class Routine;

/// Every few seconds counts the patients in their boxes that wait for their next treatment, and shows that count on
/// the event bar. Its button takes the player to the first of them.
class AvailableTreatmentCollector final : public Component {
public:
    static constexpr float collectSeconds = 3;

    /// The room that was selected when the button started a teleport.
    Ref<Room> oldRoom;

    static bool IsRelevantState(IndicatorType state) { return state == IndicatorType::therapy; }
    void Collect();

private:
    void OnCreated() override;
    void OnEnabled() override;

    Routine CollectForever();
    void OnButton(EventButtonType type);
    void OnToTreatment(bool targetReached);
    static bool IsWaiting(const AnimalData& animal);
};

} // namespace vetora
