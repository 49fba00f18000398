// A text table of one language, as the game reads it for the device's locale.

#include "FuzzInput.h"
#include "engine/ui/text/RichText.h"
#include "platform/loca/LocaManager.h"
#include "platform/loca/table/ILocaManager.h"
#include "platform/loca/table/LocaManager.h"

#include <stdexcept>

using namespace vetora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    auto& table = QuorvaneTools::ILocaManager::Instance();
    try {
        if (!table.LoadFromText(AsText(data, size)))
            return 0;
    } catch (const std::runtime_error&) {
        return 0;
    }
    const auto keys = table.GetKeys();
    Require(static_cast<int>(keys.size()) == table.NumEntries());
    // Every text is looked up and laid out as a label would show it.
    for (const std::string& key : keys) {
        Require(table[key] != nullptr);
        ParseRichText(LocaManager::GetString(key));
    }
    table.GetUsedCharacterSet();
    // The editor writes a table back; it must read as the same entries.
    QuorvaneTools::LocaManager edited;
    Require(edited.LoadFromText(AsText(data, size)));
    Require(edited.LoadFromText(edited.SaveToText()) && edited.GetKeys() == keys);
    return 0;
}
