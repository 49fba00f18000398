#pragma once

#include <string>

namespace vetora {

/// Where the save document and its version are kept: in the stored preferences, or, in a development run that asks
/// for it, in two text files of the data folder that can be read and edited by hand.
class SaveDocument {
public:
    static constexpr const char* savekeyData = "save_data";
    static constexpr const char* savekeyVersion = "save_version";
    /// A document that could not be read whole is kept here before the next save replaces it.
    static constexpr const char* savekeyDamaged = "save_data_damaged";
    static constexpr const char* pathEditorSavegame = "Savegames";
    static constexpr const char* pathEditorSavegameVersion = "/version.txt";
    static constexpr const char* pathEditorSavegameData = "/data.txt";

    explicit SaveDocument(bool inFiles) : inFiles(inFiles) {}

    /// -1 if there is none.
    int ReadVersion() const;
    std::string ReadText() const;
    /// Throws if it cannot be stored.
    void WriteText(const std::string& text) const;
    void WriteVersion(int version) const;

    static void KeepDamaged(const std::string& text);

private:
    bool inFiles;
};

} // namespace vetora
