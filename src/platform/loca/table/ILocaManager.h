#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vetora::QuorvaneTools {

class ILocaEdit;

/// The texts of one language, by qualified key: a group's name and an entry's id joined by a dot.
class ILocaManager {
public:
    virtual ~ILocaManager() = default;

    /// The program's table, made on first use.
    static ILocaManager& Instance();
    /// The same table; none until `Instance` has been called.
    static ILocaEdit* GetEditor();

    virtual const std::string& CurrentLocale() const = 0;
    /// None if there is no such text. Good until the table changes.
    virtual const std::string* operator[](std::string_view key) const = 0;
    virtual int NumEntries() const = 0;
    /// Both replace the whole table, and return false for a document that is no loca file. A malformed one throws
    /// `std::runtime_error` and leaves the groups that were complete.
    virtual bool Load(const std::string& filename) = 0;
    virtual bool LoadFromText(std::string_view xmlBytes) = 0;
    /// Every character that the texts use, once, in UTF-8.
    virtual const std::string& GetUsedCharacterSet() = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
    virtual std::optional<std::vector<std::string>> GetKeys(std::string_view group) const = 0;
};

} // namespace vetora::QuorvaneTools
