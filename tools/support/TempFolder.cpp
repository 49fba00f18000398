/*
 * Ties a uniquely named directory to an object's lifetime.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace vetora {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "vetora-XXXXXX") {
    // Overwrites the X's in place.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    // Keeps a failed removal from throwing here.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace vetora
