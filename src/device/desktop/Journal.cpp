/*
 * Appends entries to a log file of limited size and deletes it on request. The file is opened anew
 * for each entry, so nothing is held open between calls.
 */
#include "device/desktop/Journal.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace vetora::device {

void Journal::Append(const Members& members, const Members& details) {
    using Json = nlohmann::ordered_json;
    Json entry;
    for (const auto& [name, value] : members)
        entry[name] = value;
    for (const auto& [name, value] : details)
        entry["details"][name] = value;
    // Invalid UTF-8 is replaced, where dump would otherwise throw. Line breaks inside values are
    // escaped, which keeps an entry on one line.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (line.size() > largestFile)
        return;

    std::error_code error;
    // A missing file sets the error and skips the move. A file of 262100 bytes still takes a line
    // of 44, reaching 262144 exactly; a line of 45 moves it first, over any older one.
    if (const auto size = std::filesystem::file_size(path, error); !error && size + line.size() > largestFile)
        std::filesystem::rename(path, path + ".old", error);
    std::ofstream file(path, std::ios::app);
    if (!(file << line << std::flush) && !std::exchange(warned, true))
        Log::Warning("Journal: cannot write {}", path);
}

void Journal::Clear() {
    std::error_code error;
    std::filesystem::remove(path, error);
    std::filesystem::remove(path + ".old", error);
}

} // namespace vetora::device
