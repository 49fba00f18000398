#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace vetora {

class Object;

/// What a player can see and touch at this moment.
namespace Sight {

/// The middle of its rectangle, or where the main camera shows it. Throws if that is behind the camera.
Vec2 PointOf(const Object& object);
/// Active, not faded out or clipped away, and with its middle on the screen.
bool IsVisible(const Object& object);
/// The object of that name or path that is active, not faded out, and on the screen; there may be none.
Object* FindVisible(const std::string& path);
/// Where a finger would touch it. Throws if it is not visible or something else would get the touch.
Vec2 Reach(const std::string& path);
/// Without their tags.
std::vector<std::string> VisibleTexts();

} // namespace Sight
} // namespace vetora
