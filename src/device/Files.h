#pragma once

#include "engine/base/Service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vetora::device {

/// The game's own files. Names are paths below the data folder, with or without a leading "/". A name that leads out
/// of that folder, by ".." or through a link, is a file that does not exist and cannot be made.
class Files : public Service<Files> {
public:
    static constexpr std::size_t largestFile = 64 << 20;

    /// The folder must exist.
    explicit Files(const std::string& dataFolder);

    /// Whether `name`, taken from `folder`, stays below that folder.
    bool IsInside(std::string_view folder, std::string_view name) const;
    bool Exists(std::string_view name) const;
    /// None if the file is missing, unreadable or too large.
    std::optional<std::string> Read(std::string_view name) const;
    /// Makes missing folders, and replaces the file whole or not at all. Throws `std::runtime_error`.
    void Write(std::string_view name, std::string_view bytes) const;
    /// False if no file was removed.
    bool Delete(std::string_view name) const;
    /// The names, without their folder, of the files directly in `folder`; sorted.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::optional<std::string> Resolve(std::string_view name) const;

    std::string root;
};

} // namespace vetora::device
