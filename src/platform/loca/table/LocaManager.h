/*
 * One object is both the `ILocaManager` and the `ILocaEdit`, so an edit shows in the next lookup
 * without a save or a reload.
 */
#pragma once

#include "platform/loca/table/ILocaEdit.h"
#include "platform/loca/table/ILocaManager.h"
#include "platform/loca/table/LocaGroup.h"

namespace vetora::QuorvaneTools {

/// The text table and its file format: a root "language" with an element per group and, in those, one per entry.
class LocaManager final : public ILocaManager, public ILocaEdit {
public:
    const std::string& CurrentLocale() const override { return currentLocale; }
    const std::string* operator[](std::string_view key) const override;
    int NumEntries() const override;
    bool Load(const std::string& filename) override;
    bool LoadFromText(std::string_view xmlBytes) override;
    // Not const, since the call may have to collect the set first.
    const std::string& GetUsedCharacterSet() override;
    std::vector<std::string> GetKeys() const override;
    std::optional<std::vector<std::string>> GetKeys(std::string_view group) const override;

    std::string Save(const std::string& filename) override;
    std::string SaveToText() override;
    bool Set(std::string_view key, std::string_view value) override;
    void InitNewLocaTable(std::string locale) override;
    std::vector<std::string> GetLocaGroupNames() const override;
    std::optional<std::vector<std::string>> GetLocaIDs(std::string_view groupName) const override;

private:
    // `RequireNoDot` tests for the same dot, written out there, so the two must change together.
    static constexpr char keySplitter = '.';

    const LocaGroup* FindGroup(std::string_view name) const;
    std::string CollectCharacters() const;

    std::string currentLocale;
    // In file order, then in the order of adding. Names are unique: a load rejects a second group
    // of the same name, and `Set` adds one only when none is found.
    std::vector<LocaGroup> locaGroup;
    std::string usedCharacters;
};

} // namespace vetora::QuorvaneTools
