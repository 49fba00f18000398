/*
 * Reads a description once and builds a fresh tree from it on each call.
 */
#include "engine/scene/Template.h"

#include "engine/scene/ObjectBuilder.h"

namespace vetora {

std::shared_ptr<Template> Template::Load(Resources& resources, const std::string& name) {
    return std::make_shared<Template>(resources.ReadNode(name, assetKind));
}

Object& Template::Instantiate(Object* parent) const {
    ObjectBuilder builder;
    Object& object = builder.Add(description);
    builder.ResolveLinks();
    // Keeping the local pose makes the authored position relative to the new parent.
    object.SetParent(parent, Keep::localPose);
    return object;
}

} // namespace vetora
