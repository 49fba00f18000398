#pragma once

#include "engine/base/Fields.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"
#include "world/rooms/RoomType.h"

#include <string>

namespace vetora {

/// The picture of a kind of room.
struct RoomIcon {
    std::string label;
    RoomType type = RoomType::undef;
    Asset<Sprite> icon;

    VETORA_RECORD(RoomIcon, label, type, icon)
};

} // namespace vetora
