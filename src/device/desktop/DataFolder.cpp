/*
 * Makes the data folder, opens a file named "lock" in it and holds an exclusive lock on that file
 * through a `Descriptor`. Each failure on the way becomes an exception that names the folder and
 * the reason.
 */
#include "device/desktop/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace vetora::device {
namespace {

[[noreturn]] void ThrowUnusable(const std::string& path, std::string_view reason) {
    throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}.", path, reason));
}

int OpenLockFile(const std::string& folder) {
    std::error_code error;
    // A folder that exists already is no error.
    std::filesystem::create_directories(folder, error);
    if (error)
        ThrowUnusable(folder, error.message());
    // `O_CLOEXEC` keeps programs started by the game from inheriting the descriptor, and with it
    // the lock.
    const int file = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        ThrowUnusable(folder, std::strerror(errno));
    return file;
}

} // namespace

DataFolder::DataFolder(const std::string& path) : path(path), lock(OpenLockFile(path)) {
    // `LOCK_NB` fails at once with `EWOULDBLOCK` instead of waiting for the other holder. The lock
    // file stays behind afterwards; only the lock on it counts.
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0)
        ThrowUnusable(path, errno == EWOULDBLOCK ? "another Vetora is already running with it" : std::strerror(errno));
}

std::string DataFolder::DefaultPath() {
    // A relative path is ignored, and the home folder is used instead.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return fmt::format("{}/vetora", dataHome);
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return fmt::format("{}/.local/share/vetora", home);
    throw std::runtime_error("There is no home folder to keep the saved game in. Name a folder with --data-dir.");
}

} // namespace vetora::device
