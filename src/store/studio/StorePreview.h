#pragma once

#include "core/patients/AnimalCertificate.h"
#include "engine/render/Texture.h"
#include "store/ItemPresentationInfo.h"

#include <memory>
#include <string>

namespace vetora::Store {

/// The presentation record of a store id; an empty one for an id that the table lacks.
ItemPresentationInfo PresentationOf(const std::string& id);

/// Makes a male, healthy animal of that look, gives it the record's preview machine with its "purchased" flag, and
/// hands it to the studio's set of the record, playing "preview". Answers the texture that shows it.
std::shared_ptr<Texture> StartAnimalPreview(AnimalCertificate certificate, int variation,
                                            const ItemPresentationInfo& presentation, bool purchased);

} // namespace vetora::Store
