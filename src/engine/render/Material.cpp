/*
 * Loads a shared material by reading the resource node of that name into a record.
 */
#include "engine/render/Material.h"

#include "engine/content/FieldReader.h"

namespace vetora {

std::shared_ptr<Material> Material::Load(Resources& resources, const std::string& name) {
    return std::make_shared<Material>(ReadResourceRecord<Material>(resources.ReadNode(name, assetKind)));
}

} // namespace vetora
