/*
 * Puts the text of an id into a label and fills its placeholders. At creation the base finds the
 * text and sets the font, and then the unfilled text is shown, unless `ReplaceAndUpdate` has
 * already run. `CheckContent` tests the id against the English file.
 */
#include "platform/loca/LocaText.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/loca/LocaManager.h"
#include "platform/loca/table/LocaManager.h"

namespace vetora {

namespace {

/// A loca file as a shared resource, so that checking a thousand labels reads it once.
struct LocaFile {
    static std::shared_ptr<LocaFile> Load(Resources& resources, const std::string& name) {
        auto file = std::make_shared<LocaFile>();
        file->table.LoadFromText(resources.ReadBytes(name, LocaManager::fileKind));
        return file;
    }

    // Separate from the table that `LocaManager` serves, so a check leaves the loaded language
    // alone.
    QuorvaneTools::LocaManager table;
};

} // namespace

void LocaText::Init() {
    IText::Init();
    if (!textInitialized && text && !id.empty())
        ReplaceAndUpdate({});
}

void LocaText::ReplaceAndUpdate(const Replacements& replacements) {
    // Looked up here as well, because a caller may come before `Init` has run.
    if (!FindText()) {
        Log::Error("LocaText.Update: no text was set on {}", GetObject().Name());
        return;
    }
    if (id.empty()) {
        Log::Error("LocaText.Update: no id was set on {}", GetObject().Name());
        return;
    }
    std::string shown = LocaManager::GetString(id);
    // Each replacement works on the result of the one before, so a value that contains a later
    // placeholder has that one filled too.
    for (const auto& [placeholder, value] : replacements)
        shown = ReplaceAll(shown, placeholder, value);
    text->SetText(std::move(shown));
    // Keeps a later `Init` from putting the unfilled text back over these values.
    textInitialized = true;
}

void LocaText::ReplaceAndUpdate(const std::string& placeholder, const std::string& value) {
    ReplaceAndUpdate(Replacements{std::pair(placeholder, value)});
}

void LocaText::CheckContent() const {
    // The bake has seen to it that all languages have the same ids.
    const std::string english = std::string(LocaManager::baseFileName) + "en";
    // An empty id passes. Others are qualified just as `GetString` does it, so both look for the
    // same key.
    if (!id.empty() && !Resources::Get().Load<LocaFile>(english)->table[LocaManager::Qualify(id)])
        throw std::runtime_error("there is no text " + id);
}

} // namespace vetora
