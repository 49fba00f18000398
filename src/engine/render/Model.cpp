/*
 * Turns a shared model into child objects and settles which materials its object shows. `Assemble`
 * is called from both `OnAssembled` and `OnCreated`, so it makes nodes only when there are none
 * and uses up content's requests as it meets them. Materials are read from the shared data until
 * one is first changed, and from this object's copies after that.
 */
#include "engine/render/Model.h"

#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace vetora {

const Material& Model::GetMaterial(int index) const {
    const auto slot = static_cast<std::size_t>(index);
    return ownMaterials.empty() ? Data().materials.at(slot).material : ownMaterials.at(slot);
}

Material& Model::OwnMaterial(int index) {
    // Copies every slot, not just the one asked for: `GetMaterial` turns to this list as soon as
    // it holds anything, and would throw for a slot that was missing.
    if (ownMaterials.empty())
        for (const ModelMaterial& shared : Data().materials)
            ownMaterials.push_back(shared.material);
    return ownMaterials.at(static_cast<std::size_t>(index));
}

Material& Model::OwnMaterial(std::string_view name) {
    const auto& materials = Data().materials;
    const auto found = std::ranges::find(materials, name, &ModelMaterial::name);
    if (found == materials.end())
        throw std::runtime_error("the model " + model.Name() + " has no material \"" + std::string(name) + "\"");
    return OwnMaterial(static_cast<int>(found - materials.begin()));
}

const Object* Model::NodeObject(int node) const {
    return node == ModelNode::none ? &GetObject() : nodes.at(static_cast<std::size_t>(node)).Get();
}

ModelBounds Model::WorldBounds() const {
    return Moved(Data().bounds, GetObject().WorldMatrix());
}

void Model::Assemble() {
    if (!model)
        return;
    if (nodes.empty())
        for (const ModelNode& node : model->nodes) {
            // Parents come before their children in the model, so the parent's object is already
            // in `nodes`.
            Object& parent =
                node.parent == ModelNode::none ? GetObject() : *nodes.at(static_cast<std::size_t>(node.parent));
            Object& object = Object::Create(node.name, &parent);
            object.SetLocalPosition(node.position);
            object.SetLocalRotation(node.rotation);
            object.SetLocalScale(node.scale);
            if (!node.shown)
                object.SetActive(false);
            nodes.emplace_back(&object);
        }
    // Nodes that were already there may come from another model. Their number, names and order
    // have to match, as meshes find their nodes by index; a destroyed object passes.
    if (!std::ranges::equal(nodes, model->nodes, [](const Ref<Object>& object, const ModelNode& node) {
            return !object || object->Name() == node.name;
        }))
        throw std::runtime_error("a model can only be replaced by one with the same nodes");

    // The exchange empties the request, so that a second run does not overwrite materials changed
    // since.
    for (const Swap& request : std::exchange(swap, {}))
        OwnMaterial(request.name) = *request.material;
    if (const std::string name = std::exchange(overlay, {}); !name.empty()) {
        if (!model->FindOverlay(name))
            throw std::runtime_error("the model has no overlay \"" + name + "\"");
        // Goes on the first material, and after the swaps, since a swap replaces the whole
        // material and would drop the overlay.
        OwnMaterial().overlay = name;
    }
}

void Model::OnEnabled() {
    // Without a model `Data` would have nothing to return, so such an object stays out of the
    // roster.
    if (model)
        Roster<Model>::Add(this);
}

void Model::OnDisabled() {
    Roster<Model>::Remove(this);
}

ModelBounds Moved(const ModelBounds& bounds, const Mat4& matrix) {
    const Vec3 center(matrix * Vec4(bounds.Center(), 1));
    Vec3 reach{};
    // Adds up how far each of the box's half sides reaches along the world's axes. A unit cube
    // turned 45 degrees about y reaches about 0.71 along x and z instead of 0.5.
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(matrix[axis])) * (bounds.Size()[axis] / 2);
    return {center - reach, center + reach};
}

} // namespace vetora
