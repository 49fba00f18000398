#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vetora::QuorvaneTools {

/// Texts by id, which remember the order in which they came.
class LocaGroup {
public:
    explicit LocaGroup(std::string group) : group(std::move(group)) {}

    const std::string& Name() const { return group; }
    const std::vector<std::string>& Ids() const { return ids; }
    const std::string* Find(std::string_view id) const;

    /// Keeps an empty text too. Throws if the id is taken.
    void Add(std::string id, std::string value);
    /// An empty value removes the entry.
    void Set(std::string_view id, std::string_view value);

private:
    std::string group;
    std::map<std::string, std::string, std::less<>> entries;
    std::vector<std::string> ids;
};

} // namespace vetora::QuorvaneTools
