/*
 * Hands out one material per pair of style and texture and counts its users. GetMaterial searches
 * the shared entries first and builds a new one from the registered manager's base materials only
 * when none fits.
 */
#include "world/deco/DecoMaterialManager.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"

namespace vetora {

bool DecoMaterialInstance::Release() {
    --count;
    return count >= 1;
}

void DecoMaterialManager::OnCreated() {
    if (instance)
        return;
    instance = this;
    materialInstances.clear();
}

void DecoMaterialManager::OnDestroyed() {
    if (instance.Get() == this)
        materialInstances.clear();
}

std::shared_ptr<Material> DecoMaterialManager::GetMaterial(DecoMaterialStyle style, const Asset<Texture>& texMain) {
    // Textures are compared by address, and a piece without a texture matches entries that hold
    // null.
    const Texture* texture = texMain ? texMain.Get() : nullptr;
    for (DecoMaterialInstance& shared : materialInstances)
        if (shared.standardMaterial && shared.standardMaterial->style == style && shared.texMain == texture) {
            ++shared.count;
            return shared.material;
        }
    if (instance)
        for (const StandardDecoMaterial& standard : instance->standardMaterials)
            if (standard.style == style) {
                // Works on a copy, so setting the texture leaves the base material as it was; a
                // style without a base starts from a default Material.
                auto material = std::make_shared<Material>(standard.material ? *standard.material : Material{});
                material->texture = texMain;
                materialInstances.push_back({1, &standard, material, texture});
                return material;
            }
    Log::Error("DecoMaterialManager.GetMaterial - standard material not found for {}", NameOf(style));
    // Callers have to expect null for a style that has no entry.
    return nullptr;
}

void DecoMaterialManager::Release(const std::shared_ptr<Material>& material) {
    for (DecoMaterialInstance& shared : materialInstances)
        if (shared.material == material) {
            --shared.count;
            return;
        }
}

} // namespace vetora
