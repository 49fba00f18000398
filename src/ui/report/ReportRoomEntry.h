#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "ui/report/LevelIndicators.h"

#include <vector>

namespace vetora {

class Room;

/// One room of the report's rooms tab, laid out in the screen: its level, and its name if it has a label.
class ReportRoomEntry final : public Component {
public:
    std::vector<LevelIndicators> levelIndicators;
    Ref<Text> label;
    /// The id of the room's slot.
    int roomId = 0;
    /// A treatment room rather than a box.
    bool isTreatmentRoom = false;
    Ref<Room> room;

    VETORA_FIELDS(Component, levelIndicators, label, roomId, isTreatmentRoom)

public:
    void Init();
    void OnButton();
};

} // namespace vetora
