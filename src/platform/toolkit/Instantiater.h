#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace vetora {

/// Makes objects from a template of the content, or from a live object that serves as one.
class Instantiater {
public:
    /// Below a `parent` the new object sits at its origin, unturned and unscaled; without one it keeps the pose of its
    /// original. It keeps the name, too, if `name` is empty.
    static Object& Instantiate(const Template& original, Object* parent, bool active, std::string_view name = {});
    static Object& Instantiate(const Object& original, Object* parent, bool active, std::string_view name = {});

    /// The same, returning the new object's `T`, or none if it has none.
    template <class T, class Original>
    static T* Instantiate(const Original& original, Object* parent, bool active, std::string_view name = {}) {
        return Instantiate(original, parent, active, name).template Get<T>();
    }

    static void SetAsParentAndReset(Object& child, Object* parent);
};

} // namespace vetora
