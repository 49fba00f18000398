#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vetora::QuorvaneTools {

/// The side of the text table that authoring tools use.
class ILocaEdit {
public:
    /// Returns the character set that was written.
    virtual std::string Save(const std::string& filename) = 0;
    virtual std::string SaveToText() = 0;
    /// An empty value removes the entry, and a key without an entry id removes its whole group.
    /// False if the key leads to no group and makes none.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    virtual void InitNewLocaTable(std::string locale) = 0;
    virtual std::vector<std::string> GetLocaGroupNames() const = 0;
    virtual std::optional<std::vector<std::string>> GetLocaIDs(std::string_view groupName) const = 0;
    virtual const std::string* operator[](std::string_view key) const = 0;

protected:
    ~ILocaEdit() = default;
};

} // namespace vetora::QuorvaneTools
