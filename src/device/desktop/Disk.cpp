/*
 * Replaces a file by writing a draft beside it, syncing that, renaming it over the target and then
 * syncing the folder. System calls go through `Open`, `Write`, `Sync` and `Rename`, and `Require`
 * turns their failures into exceptions.
 */
#include "device/desktop/Disk.h"

#include "device/desktop/Descriptor.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace vetora::device {
namespace {

void Require(bool succeeded, const std::string& path) {
    if (succeeded)
        return;
    // Saved first, because building the message may change `errno`.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "cannot write " + path);
}

} // namespace

void Disk::ReplaceFile(const std::string& path, std::string_view bytes, const std::string& keepOldAs) {
    const std::string draft = path + ".tmp";
    try {
        WriteNewFile(draft, bytes);
        if (!keepOldAs.empty())
            Require(Rename(path, keepOldAs) == 0 || errno == ENOENT, keepOldAs);
        Require(Rename(draft, path) == 0, path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void Disk::WriteNewFile(const std::string& path, std::string_view bytes) {
    // Truncates a draft left by an interrupted run, but fails if a link stands in its place.
    const Descriptor file(Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW));
    Require(file.Number() >= 0, path);
    while (!bytes.empty()) {
        const ssize_t written = Write(file.Number(), bytes);
        Require(written >= 0 || errno == EINTR, path);
        // A write may take only part: after 4 of 10 bytes, the loop goes on with 6. An interrupted
        // one takes none and is repeated.
        bytes.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
    // Must precede the rename, or a power loss could leave the new name on incomplete contents.
    Require(Sync(file.Number()) == 0, path);
}

void Disk::SyncFolderOf(const std::string& path) {
    // For a bare file name, `parent_path` alone would be empty.
    const Descriptor folder(Open(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY));
    // Some file systems have no way to sync a folder.
    Require(folder.Number() >= 0 && (Sync(folder.Number()) == 0 || errno == EINVAL), path);
}

int Disk::Open(const std::string& path, int flags) {
    return open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

ssize_t Disk::Write(int file, std::string_view bytes) {
    return write(file, bytes.data(), bytes.size());
}

int Disk::Sync(int file) {
    return fsync(file);
}

int Disk::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

} // namespace vetora::device
