#pragma once

#include "device/Preferences.h"
#include "device/desktop/Disk.h"

#include <optional>

namespace vetora::device {

/// Preferences in one file that ends in a checksum. The good file before it is kept as `path.previous`, and is used
/// if the current one is missing or damaged; a damaged one is set aside as `path.damaged`.
class FilePreferences final : public Preferences {
public:
    FilePreferences(std::string path, Disk& disk);

    /// The file's text for `values`, and back; none for a damaged one.
    static std::string Encode(const Values& values);
    static std::optional<Values> Decode(std::string_view text);

private:
    void Store() override;

    /// False if the file is missing or damaged.
    bool Load(const std::string& file);

    std::string path;
    Disk& disk;
    /// A damaged file must never push the previous good one out.
    bool currentIsGood = false;
};

} // namespace vetora::device
