#include "world/rooms/AnimalTarget.h"

#include "engine/scene/Object.h"

namespace vetora {

MoveData AnimalTarget::GetMoveData(Vec3 startPos) const {
    Vec3 position = GetObject().Position();
    if (offset != 0) {
        const Vec3 way = position - startPos;
        const float length = glm::length(way);
        position -= (length > 0.00001F ? way / length : Vec3{}) * offset;
    }
    return {position, GetObject().Euler().y, ignoreOrientation};
}

} // namespace vetora
