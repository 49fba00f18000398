#pragma once

#include "core/diseases/Symptom.h"
#include "engine/base/Fields.h"

#include <string>

namespace vetora {

/// A symptom and the phases, both ends included, in which it shows; -1 leaves an end open.
struct SymptomInfo {
    std::string editorID;
    Symptom symptom = Symptom::none;
    int phaseFirst = -1;
    int phaseLast = -1;

    VETORA_RECORD(SymptomInfo, editorID, symptom, phaseFirst, phaseLast)

    bool IsActive(int phase) const;
};

} // namespace vetora
