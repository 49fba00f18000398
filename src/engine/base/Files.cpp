/*
 * Reads and writes whole files through C streams, and turns a failure into an exception made from
 * errno. The smart pointer closes the stream on every way out, a throw included.
 */
#include "engine/base/Files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace vetora {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void ThrowFileError(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

std::string ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string bytes;
    char block[1 << 16];
    // A failed open skips the loop and is caught by the check after it.
    while (file && !std::feof(file.get()) && !std::ferror(file.get()))
        bytes.append(block, std::fread(block, 1, sizeof(block), file.get()));
    if (!file || std::ferror(file.get()))
        ThrowFileError("cannot read " + path);
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    // Its value goes unread: a folder that could not be made shows up as a failed fopen.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByTheWrite);
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    // Writing one item of size 0 would return 0 and look like a failure, so empty text skips
    // fwrite. The flush brings out buffered write errors while they can still be thrown.
    if (!file || (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) ||
        std::fflush(file.get()) != 0)
        ThrowFileError("cannot write " + path);
}

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace vetora
