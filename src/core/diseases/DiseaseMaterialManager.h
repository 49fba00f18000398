#pragma once

#include "core/diseases/DiseaseMaterial.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vetora {

/// One material made for patients that share a symptom look and body textures.
struct DiseaseMaterialInstance {
    int count = 0;
    Asset<Material> material;
    const DiseaseMaterial* diseaseMaterial = nullptr;
    Asset<Texture> texMain;
    Asset<Texture> bumpMain;
};

/// Shares the symptom materials among patients. The cache lives as long as the program; an entry stays when its
/// users are gone, so that the next patient with the same look finds it again.
class DiseaseMaterialManager final : public Component {
public:
    static inline Ref<DiseaseMaterialManager> instance;
    static inline std::vector<DiseaseMaterialInstance> materialInstances;

    /// Counts one more user. `mat` is compared as the same authored object.
    static Asset<Material> GetMaterial(const DiseaseMaterial& mat, const Asset<Texture>& texMain,
                                       const Asset<Texture>& bumpMain);
    /// Counts one user less; a material not from the cache changes nothing.
    static void Release(const Asset<Material>& material);

private:
    void OnCreated() override;

    static inline bool made = false;
};

} // namespace vetora
