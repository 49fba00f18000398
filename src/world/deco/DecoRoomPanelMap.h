#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "world/rooms/Room.h"

namespace vetora {

class DecoRoomDetails;

/// Where a box lies in the clinic: the map moves behind a frame so that the box sits in its middle.
class DecoRoomPanelMap final : public Component {
public:
    Ref<Text> txtHeader;
    Ref<Text> txtDescription;
    Ref<Object> rectMap;
    Ref<Object> rectFrame;

    VETORA_FIELDS(Component, txtHeader, txtDescription, rectMap, rectFrame)

public:
    Ref<Room> room;
    DecoRoomDetails* parent = nullptr;
    float counter = 0;

    void SetRoom(Room* newRoom, DecoRoomDetails* newParent);

private:
    void OnFrame() override;
    void Refresh();
};

} // namespace vetora
