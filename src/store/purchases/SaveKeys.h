#pragma once

namespace vetora::Store {

/// The store's own preferences, apart from the save document.
struct SaveKeys {
    static constexpr const char* savekey = "IngameStore";
    /// Only read, when there is no current record.
    static constexpr const char* savekeyOld = "IngameStoreOld";
    static constexpr const char* savekeyFirstStart = "FirstStart2";
    /// Things bought with money while no game was loaded, which the next load hands out once.
    static constexpr const char* savekeyUndelivered = "IngameStoreUndelivered";
    /// A copy of a record that could not be read, kept before anything overwrites it.
    static constexpr const char* savekeyDamaged = "IngameStoreDamaged";
};

} // namespace vetora::Store
