// The preferences file in the data folder, which a crash, a full disk or a hand may have left in any state.

#include "FuzzInput.h"
#include "device/desktop/FilePreferences.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

using namespace vetora;
using device::FilePreferences;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    // Nearly every input fails the checksum; each is tried once more as the entries of a file whose checksum holds.
    const std::string sealed = fmt::format("{}checksum\t{:016x}\n", text, HashText(text));
    for (const std::string_view file : {text, std::string_view(sealed)}) {
        const auto values = FilePreferences::Decode(file);
        if (!values)
            continue;
        // What was read is stored and read back unchanged.
        const auto again = FilePreferences::Decode(FilePreferences::Encode(*values));
        Require(again && *again == *values);
    }
    return 0;
}
