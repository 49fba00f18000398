#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace vetora::device {

/// Writes files so that neither a crash nor a power cut leaves half of one.
class Disk {
public:
    virtual ~Disk() = default;

    /// With `keepOldAs`, the file that was there moves to that path, and for a moment none is at `path`.
    /// Throws `std::system_error`.
    void ReplaceFile(const std::string& path, std::string_view bytes, const std::string& keepOldAs = {});

protected:
    // The system's calls, for a test to sabotage.
    virtual int Open(const std::string& path, int flags);
    virtual ssize_t Write(int file, std::string_view bytes);
    virtual int Sync(int file);
    virtual int Rename(const std::string& from, const std::string& to);

private:
    void WriteNewFile(const std::string& path, std::string_view bytes);
    void SyncFolderOf(const std::string& path);
};

} // namespace vetora::device
