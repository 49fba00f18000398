#pragma once

#include "engine/scene/Component.h"
#include "world/rooms/RoomType.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vetora {

class AnimalData;

/// The clinic: its houses and their rooms.
class Facility final : public Component {
public:
    static inline Ref<Facility> instance;

    /// The kind of every room slot that has nothing bought in it yet.
    std::vector<RoomType> unpurchasedRooms;

    /// Moves the player, and the patient if one is given, to the first free room of that kind behind the overlay. The
    /// callback hears false once the overlay covers the screen and true once it has lifted. Until rooms exist there is
    /// nowhere to go.
    static void TeleportTo(RoomType /*type*/, AnimalData* /*animal*/ = nullptr,
                           const std::function<void(bool)>& /*callback*/ = {}) {}
    bool HasUnpurchasedRoom(RoomType type) const {
        return std::ranges::find(unpurchasedRooms, type) != unpurchasedRooms.end();
    }

private:
    void OnCreated() override { instance = this; }
};

} // namespace vetora
