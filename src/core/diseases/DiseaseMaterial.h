#pragma once

#include "core/diseases/Symptom.h"
#include "engine/base/Fields.h"
#include "engine/content/Asset.h"
#include "engine/render/Material.h"

namespace vetora {

/// How a species looks with a skin symptom; `none` is its healthy look.
struct DiseaseMaterial {
    Symptom symptom = Symptom::none;
    Asset<Material> matLQ;
    Asset<Material> matHQ;

    VETORA_RECORD(DiseaseMaterial, symptom, matLQ, matHQ)
};

} // namespace vetora
