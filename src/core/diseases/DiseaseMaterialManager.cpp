/*
 * Hands out one copied material for each mix of symptom look and body textures, and counts its
 * users. GetMaterial searches the static list before it adds an entry; Release finds the entry
 * again by its material pointer and lowers the count, leaving the entry in place.
 */
#include "core/diseases/DiseaseMaterialManager.h"

#include "core/session/Game.h"

#include <algorithm>

namespace vetora {

void DiseaseMaterialManager::OnCreated() {
    // The cache is static, so a later object must neither empty it nor replace the instance.
    if (made)
        return;
    made = true;
    instance = this;
    materialInstances.clear();
}

Asset<Material> DiseaseMaterialManager::GetMaterial(const DiseaseMaterial& mat, const Asset<Texture>& texMain,
                                                    const Asset<Texture>& bumpMain) {
    for (DiseaseMaterialInstance& entry : materialInstances)
        if (entry.diseaseMaterial == &mat && entry.texMain == texMain && entry.bumpMain == bumpMain) {
            ++entry.count;
            return entry.material;
        }
    const Asset<Material>& authored = Game::quality == QualityLevel::high ? mat.matHQ : mat.matLQ;
    // A copy is needed because the texture is replaced below; the authored material must keep its
    // own.
    auto copy = std::make_shared<Material>(authored ? *authored : Material());
    // The renderer has no normal maps: the body's bumps are modelled, so only the colour texture is swapped.
    copy->texture = texMain;
    materialInstances.push_back({1, Asset<Material>(copy), &mat, texMain, bumpMain});
    return materialInstances.back().material;
}

void DiseaseMaterialManager::Release(const Asset<Material>& material) {
    const auto found = std::ranges::find_if(materialInstances, [&](const DiseaseMaterialInstance& entry) {
        return entry.material.Get() == material.Get();
    });
    if (found == materialInstances.end())
        return;
    --found->count;
    Resources::Get().ReleaseUnused();
}

} // namespace vetora
