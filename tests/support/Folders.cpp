/*
 * Hands the tests two folder paths fixed when they are compiled.
 */
#include "support/Folders.h"

namespace vetora {

std::string ProjectFolder() {
    return VETORA_PROJECT_FOLDER;
}

std::string BakedFolder() {
    return VETORA_BAKED_FOLDER;
}

} // namespace vetora
