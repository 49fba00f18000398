/*
 * Tells whether a phase lies within a symptom's first and last.
 */
#include "core/diseases/SymptomInfo.h"

namespace vetora {

bool SymptomInfo::IsActive(int phase) const {
    if (phaseFirst >= 0 && phase < phaseFirst)
        return false;
    return phaseLast < 0 || phase <= phaseLast;
}

} // namespace vetora
