/*
 * Sends the reads and writes of the save document to the stored preferences or to two files, as
 * `inFiles` decides. Text and version are stored by separate calls, so one can succeed without the
 * other. The damaged copy goes to the preferences in both cases.
 */
#include "core/session/SaveDocument.h"

#include "device/Files.h"
#include "device/Preferences.h"
#include "engine/base/Strings.h"

namespace vetora {
namespace {

// The names bring their own slash: "Savegames" and "/data.txt" give "Savegames/data.txt".
std::string FilePath(const char* name) {
    return std::string(SaveDocument::pathEditorSavegame) + name;
}

} // namespace

int SaveDocument::ReadVersion() const {
    if (!inFiles)
        return device::Preferences::Get().GetInt(savekeyVersion, -1);
    const auto text = device::Files::Get().Read(FilePath(pathEditorSavegameVersion));
    const auto number = text ? ParseInt(Trim(*text)) : std::nullopt;
    // A missing file and a text that is no number both end as -1.
    return number.value_or(-1);
}

std::string SaveDocument::ReadText() const {
    if (!inFiles)
        return device::Preferences::Get().GetString(savekeyData);
    return device::Files::Get().Read(FilePath(pathEditorSavegameData)).value_or("");
}

void SaveDocument::WriteText(const std::string& text) const {
    if (inFiles)
        device::Files::Get().Write(FilePath(pathEditorSavegameData), text);
    else
        device::Preferences::Get().SetString(savekeyData, text);
}

void SaveDocument::WriteVersion(int version) const {
    if (inFiles)
        device::Files::Get().Write(FilePath(pathEditorSavegameVersion), std::to_string(version));
    else
        device::Preferences::Get().SetInt(savekeyVersion, version);
}

void SaveDocument::KeepDamaged(const std::string& text) {
    device::Preferences::Get().SetString(savekeyDamaged, text);
}

} // namespace vetora
