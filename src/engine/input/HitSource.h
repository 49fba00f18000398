#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace vetora {

class Object;

/// Something that fingers can land on. The pointer system asks those in `Roster<HitSource>`.
class HitSource {
public:
    /// Higher is in front, and among equals the one enabled later.
    virtual int HitOrder() const = 0;
    /// Appends what lies under a point of the screen, from back to front.
    virtual void CollectHits(Vec2 point, std::vector<Object*>& hits) const = 0;

protected:
    ~HitSource() = default;
};

} // namespace vetora
