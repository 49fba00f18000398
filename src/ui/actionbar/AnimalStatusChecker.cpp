#include "ui/actionbar/AnimalStatusChecker.h"

namespace vetora {

void AnimalStatusChecker::OnFrame() {}

} // namespace vetora
