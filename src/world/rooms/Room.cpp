#include "world/rooms/Room.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/AnimalTarget.h"

namespace vetora {

AnimalTarget* Room::GetTarget(AnimalTargetType type) {
    for (AnimalTarget* target : GetObject().GetAllBelow<AnimalTarget>(Search::all))
        if (target->type == type)
            return target;
    return nullptr;
}

namespace {

std::vector<AnimalTarget*> RestingSpots(const Object& room) {
    std::vector<AnimalTarget*> spots;
    for (AnimalTarget* target : room.GetAllBelow<AnimalTarget>(Search::all))
        if (target->type >= AnimalTargetType::std && target->type <= AnimalTargetType::idle &&
            target->type != AnimalTargetType::outside)
            spots.push_back(target);
    return spots;
}

AnimalTarget* Pick(const std::vector<AnimalTarget*>& spots) {
    if (spots.empty())
        return nullptr;
    return spots[static_cast<std::size_t>(Random::Range(0, static_cast<int>(spots.size())))];
}

} // namespace

AnimalTarget* Room::GetRandomTarget(Vec3 /*pos*/) {
    return Pick(RestingSpots(GetObject()));
}

AnimalTarget* AnimalBox::GetRandomTarget(Vec3 /*pos*/) {
    std::vector<AnimalTarget*> spots = RestingSpots(GetObject());
    if (selected.Get() != this)
        if (AnimalTarget* flap = GetTarget(AnimalTargetType::flap_inside))
            spots.push_back(flap);
    return Pick(spots);
}

bool Room::IsEquipmentFilled(RoomEquipmentType /*type*/) const {
    return true;
}

AnimalTarget* AnimalBox::GetOutsideTarget(Vec3 posOld) {
    AnimalTarget* target = GetTarget(AnimalTargetType::outside);
    if (target != nullptr)
        target->GetObject().SetPosition(posOld + Vec3(Random::Range(-1.F, 1.F), 0, Random::Range(-1.F, 1.F)));
    return target;
}

} // namespace vetora
