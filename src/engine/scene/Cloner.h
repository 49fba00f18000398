#pragma once

#include "engine/scene/Object.h"

#include <unordered_map>

namespace vetora {

/// Makes one deep copy for `Object::Clone`.
class Cloner {
public:
    /// `stage` must be inactive. Throws for a component that is not in the registry.
    Object& Clone(const Object& original, Object& stage);

private:
    Object& Copy(const Object& original, Object& parent);
    void Copy(Component& original, Object& object);
    void Redirect(const FieldType& type, void* value) const;

    std::unordered_map<const Trackable*, Trackable*> copies;
    std::vector<Field> copiedFields;
};

} // namespace vetora
