#pragma once

#include "engine/scene/Object.h"

namespace vetora {

/// Marks what the orbit camera circles. Its object's scale gives the three diameters of the orbit.
class CamOrbitInfo final : public Component {
public:
    Vec3 Center() const { return GetObject().Position(); }
    Vec3 Size() const { return GetObject().LocalScale(); }
};

} // namespace vetora
