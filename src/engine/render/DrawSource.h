#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Roster.h"

namespace vetora {

class Object;

/// Where a camera stands, for what turns to face it.
struct Viewpoint {
    Vec3 position{};
    Vec3 right = rightAxis;
    Vec3 up = upAxis;
    Vec3 forward = forwardAxis;
};

/// A component that draws its own triangles in the world, such as particles or the text on a prop. It is drawn while it
/// is in `Roster<DrawSource>`: hidden by solid things before it, and sorted among all that is transparent.
class DrawSource {
public:
    /// Its layer decides which cameras see the triangles, and its position their place in the sorting.
    virtual const Object& DrawnObject() const = 0;
    /// Adds triangles in world space to a list with fresh settings. Called once for each camera.
    virtual void DrawInWorld(DrawList& list, const Viewpoint& viewpoint) = 0;

protected:
    ~DrawSource() = default;
};

} // namespace vetora
