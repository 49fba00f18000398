#pragma once

#include "device/desktop/Descriptor.h"

#include <string>

namespace vetora::device {

/// The folder that holds all that the game stores, locked against a second game for as long as this lives. The system
/// drops the lock with the process, so a crash leaves none behind.
class DataFolder {
public:
    /// Makes the folder if need be. Throws `std::runtime_error` with a message for the player.
    explicit DataFolder(const std::string& path);

    /// `$XDG_DATA_HOME/vetora`, else `~/.local/share/vetora`.
    static std::string DefaultPath();

    const std::string& Path() const { return path; }

private:
    std::string path;
    Descriptor lock;
};

} // namespace vetora::device
