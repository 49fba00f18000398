/*
 * Reads a therapy from its content node and answers where it may be done. GetRoom names the one
 * room to take a patient to, while CheckRoom accepts any room on the list.
 */
#include "core/diseases/Therapy.h"

#include "engine/base/Log.h"
#include "engine/content/FieldReader.h"
#include "world/rooms/Room.h"

namespace vetora {

std::shared_ptr<Therapy> Therapy::Load(Resources& resources, const std::string& name) {
    const Node node = resources.ReadNode(name, assetKind);
    auto therapy = std::make_shared<Therapy>(ReadResourceRecord<Therapy>(node));
    therapy->source = node.source;
    // The resource's own name is the id unless the content says otherwise.
    if (therapy->id == TherapyID::undef) {
        const std::string file = node.Value(0).substr(node.Value(0).rfind('/') + 1);
        const auto named = ParseEnum<TherapyID>(file);
        if (!named)
            throw ContentError(node.source, file + " is no TherapyID");
        therapy->id = *named;
    }
    return therapy;
}

RoomType Therapy::GetRoom(const Room* current) const {
    if (rooms.empty())
        return RoomType::undef;
    // An any-room step keeps the patient where it is; with no current room the result stays undef.
    if (rooms.front() == RoomType::undef && current)
        return current->roomType;
    return rooms.front();
}

bool Therapy::CheckRoom(const Room* room) const {
    if (rooms.empty()) {
        Log::Error("MinigameInfo.CheckCurrentRoom: no rooms defined!");
        return false;
    }
    // With rooms [none, surgery], a null room and a surgery pass and other rooms fail; undef
    // anywhere in the list accepts even null.
    for (const RoomType type : rooms)
        if (type == RoomType::undef || (type == RoomType::none && !room) || (room && room->roomType == type))
            return true;
    return false;
}

} // namespace vetora
