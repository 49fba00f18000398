#include "core/patients/AnimalData.h"

namespace vetora {

void AnimalData::OnCreated() {}

} // namespace vetora
