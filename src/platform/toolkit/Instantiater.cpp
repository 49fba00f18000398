#include "platform/toolkit/Instantiater.h"

namespace vetora {
namespace {

/// The object was made at the top of the scene, so that it is created at once even if its parent is switched off.
Object& Settle(Object& made, Object* parent, bool active, std::string_view name) {
    if (parent)
        Instantiater::SetAsParentAndReset(made, parent);
    made.SetActive(active);
    if (!name.empty())
        made.SetName(std::string(name));
    return made;
}

} // namespace

Object& Instantiater::Instantiate(const Template& original, Object* parent, bool active, std::string_view name) {
    return Settle(original.Instantiate(), parent, active, name);
}

Object& Instantiater::Instantiate(const Object& original, Object* parent, bool active, std::string_view name) {
    return Settle(original.Clone(nullptr), parent, active, name);
}

void Instantiater::SetAsParentAndReset(Object& child, Object* parent) {
    child.SetParent(parent, Keep::localPose);
    child.ResetLocalPose();
}

} // namespace vetora
