#include "support/Folders.h"

namespace vetora {

std::string ProjectFolder() {
    return VETORA_PROJECT_FOLDER;
}

} // namespace vetora
