#pragma once

#include "engine/render/ModelData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Link.h"

namespace vetora {

/// Draws a model at its object. The model's nodes become child objects, which clips move and other things attach to;
/// a node that is switched off hides what it carries.
class Model : public Component {
public:
    /// Puts a shared material in the place of a named one.
    struct Swap {
        std::string name;
        Asset<Material> material;

        VETORA_RECORD(Swap, name, material)
    };

    Model() = default;
    explicit Model(Asset<ModelData> model) : model(std::move(model)) {}

    /// Multiplies every material. With alpha below 1 the whole model is transparent.
    Color color;
    bool castsShadow = true;

    const ModelData& Data() const { return *model; }
    int MaterialCount() const { return static_cast<int>(Data().materials.size()); }
    const Material& GetMaterial(int index = 0) const;
    /// This object's own copy, to change or to assign to.
    Material& OwnMaterial(int index = 0);
    /// Throws if the model has none of that name.
    Material& OwnMaterial(std::string_view name);

    /// The object of a node, or this one for `ModelNode::none`. None if it was destroyed.
    const Object* NodeObject(int node) const;
    /// Around the rest pose, in world space.
    ModelBounds WorldBounds() const;
    /// The level of detail at which each mesh was drawn last, which the renderer keeps to hold it steady.
    std::vector<std::uint8_t>& ShownDetails() const { return shownDetails; }

protected:
    /// Makes the objects of the model's nodes, unless they are there.
    void Assemble();

    Asset<ModelData> model;

    VETORA_FIELDS(Component, model, color, castsShadow, overlay, swap, ownMaterials, nodes)
    void OnAssembled() override { Assemble(); }
    void OnCreated() override { Assemble(); }
    void OnEnabled() override;
    void OnDisabled() override;

    /// These two are content's requests, which `Assemble` turns into `ownMaterials`.
    std::string overlay;
    std::vector<Swap> swap;
    /// Empty until one is changed.
    std::vector<Material> ownMaterials;
    std::vector<Ref<Object>> nodes;
    mutable std::vector<std::uint8_t> shownDetails;
};

/// The upright box around a moved one.
ModelBounds Moved(const ModelBounds& bounds, const Mat4& matrix);

} // namespace vetora
