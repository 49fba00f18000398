#pragma once

#include "engine/scene/Component.h"
#include "world/rooms/RoomType.h"

#include <algorithm>
#include <vector>

namespace vetora {

/// The clinic: its houses and their rooms.
class Facility final : public Component {
public:
    static inline Ref<Facility> instance;

    /// The kind of every room slot that has nothing bought in it yet.
    std::vector<RoomType> unpurchasedRooms;

    bool HasUnpurchasedRoom(RoomType type) const {
        return std::ranges::find(unpurchasedRooms, type) != unpurchasedRooms.end();
    }

private:
    void OnCreated() override { instance = this; }
};

} // namespace vetora
