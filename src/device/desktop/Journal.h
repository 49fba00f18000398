#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vetora::device {

/// A file of one JSON object a line, for a person to look into. When it is full it becomes `path.old` and starts
/// anew, so the two never hold more than twice `largestFile`. It throws nothing and warns only once.
class Journal {
public:
    using Members = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::size_t largestFile = 256 << 10;

    explicit Journal(std::string path) : path(std::move(path)) {}

    /// `details` become an object of their own.
    void Append(const Members& members, const Members& details = {});
    void Clear();

private:
    std::string path;
    bool warned = false;
};

} // namespace vetora::device
