/*
 * Ties a base material and a texture to one built material with a count of its users. The list and
 * the instance are static, so callers need no manager object, while the base materials come from
 * the registered one.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "world/deco/DecoType.h"

#include <memory>
#include <vector>

namespace vetora {

struct StandardDecoMaterial {
    DecoMaterialStyle style = DecoMaterialStyle::undef;
    Asset<Material> material;

    VETORA_RECORD(StandardDecoMaterial, style, material)
};

struct DecoMaterialInstance {
    int count = 0;
    // Points into the instance's standardMaterials, so that vector must not grow or be replaced
    // while entries exist.
    const StandardDecoMaterial* standardMaterial = nullptr;
    std::shared_ptr<Material> material;
    // Used only as a key for comparing addresses.
    const Texture* texMain = nullptr;

    /// Whether it is still used.
    bool Release();
};

/// Shares the materials that lay a piece's texture on a base material between the slots.
class DecoMaterialManager final : public Component {
public:
    std::vector<StandardDecoMaterial> standardMaterials;

    static inline std::vector<DecoMaterialInstance> materialInstances;
    static inline Ref<DecoMaterialManager> instance;

    static std::shared_ptr<Material> GetMaterial(DecoMaterialStyle style, const Asset<Texture>& texMain);
    static void Release(const std::shared_ptr<Material>& material);

    VETORA_FIELDS(Component, standardMaterials)

    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace vetora
