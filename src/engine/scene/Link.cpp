/*
 * Turns link text into an object; ".." on a top-level object throws, since Parent() hides the
 * root.
 */
#include "engine/scene/Link.h"

namespace vetora {

Object& FindLinked(Object& origin, std::string_view path) {
    Object* found = path == "." ? &origin : path == ".." ? origin.Parent() : origin.FindNear(path);
    if (!found)
        throw std::runtime_error("there is no object \"" + std::string(path) + "\"");
    return *found;
}

} // namespace vetora
