/*
 * Checks an address before handing it to `Launch`, and remembers it only if that succeeded.
 */
#include "device/Links.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace vetora::device {
namespace {

bool IsAllowed(std::string_view address) {
    const std::string lower = ToLower(address);
    const bool knownScheme =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    // As plain `char`, the bytes of UTF-8 letters could be negative and would be refused as
    // control characters.
    return knownScheme && std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

} // namespace

bool Links::Open(const std::string& address) {
    if (!IsAllowed(address) || !Launch(address)) {
        Log::Warning("Links.Open(): cannot open \"{}\"", address);
        return false;
    }
    lastOpened = address;
    return true;
}

} // namespace vetora::device
