/*
 * Turns the game's file names into real paths below the data folder and reads, writes, deletes and
 * lists them there. Every operation goes through `Resolve`, which yields no path for a name that
 * leads outside `root`. The queries then answer as if nothing were there, while `Write` throws.
 * Nothing is cached, so each call sees the disk as it is.
 */
#include "device/Files.h"

#include "device/desktop/Disk.h"
#include "engine/base/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace vetora::device {
namespace {

namespace fs = std::filesystem;

// Compares whole path parts: "/data/ab" is not below "/data/a", because "/data/ab/" does not start
// with "/data/a/". A path counts as below itself.
bool StartsWith(const std::string& path, const std::string& folder) {
    return (path + "/").starts_with(folder.ends_with('/') ? folder : folder + "/");
}

} // namespace

// `canonical` throws if the folder is missing. It also resolves links, without which the prefix
// test against resolved paths would fail.
Files::Files(const std::string& dataFolder) : root(fs::canonical(dataFolder)) {}

std::optional<std::string> Files::Resolve(std::string_view name) const {
    if (name.find('\0') != std::string_view::npos)
        return std::nullopt;
    // The dots go first: behind a folder that does not exist they would keep a link from being followed.
    const fs::path plain = fs::path(fmt::format("{}/{}", root, name)).lexically_normal();
    std::error_code error;
    // The weak form accepts parts that do not exist yet, so that `Write` can name new files.
    std::string path = fs::weakly_canonical(plain, error);
    return !error && StartsWith(path, root) ? std::optional(std::move(path)) : std::nullopt;
}

bool Files::IsInside(std::string_view folder, std::string_view name) const {
    const auto outer = Resolve(folder);
    const auto inner = Resolve(fmt::format("{}/{}", folder, name));
    // The last test excludes the folder itself, as with the name ".".
    return outer && inner && StartsWith(*inner, *outer) && !StartsWith(*outer, *inner);
}

bool Files::Exists(std::string_view name) const {
    std::error_code error;
    return fs::is_regular_file(Resolve(name).value_or(""), error);
}

std::optional<std::string> Files::Read(std::string_view name) const {
    const auto path = Resolve(name);
    try {
        // The size is checked before anything is loaded. For a missing file `file_size` throws a
        // `filesystem_error`, which is a `runtime_error`.
        if (path && fs::file_size(*path) <= largestFile)
            return ReadFile(*path);
    } catch (const std::runtime_error&) {
        // To the game, a file that cannot be read is one that is not there.
    }
    return std::nullopt;
}

void Files::Write(std::string_view name, std::string_view bytes) const {
    const auto path = Resolve(name);
    // A resolved path is never above `root`, so this second test catches just `root` itself.
    if (!path || StartsWith(root, *path))
        throw std::runtime_error(fmt::format("\"{}\" is no file inside the data folder", name));
    fs::create_directories(fs::path(*path).parent_path());
    Disk().ReplaceFile(*path, bytes);
}

bool Files::Delete(std::string_view name) const {
    const std::string path = Resolve(name).value_or("");
    std::error_code error;
    // Without the first test, `remove` would also delete an empty folder.
    return fs::is_regular_file(path, error) && fs::remove(path, error);
}

std::vector<std::string> Files::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Resolve(folder).value_or(""), error))
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename());
    // The order of a directory iteration is unspecified.
    std::ranges::sort(names);
    return names;
}

} // namespace vetora::device
