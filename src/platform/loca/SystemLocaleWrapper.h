#pragma once

#include "device/Locale.h"

namespace vetora {

class SystemLocaleWrapper {
public:
    /// Such as "de_DE"; "de" in a tool that has no device.
    static std::string GetPreferredLocale() {
        const device::Locale* locale = device::Locale::Find();
        return locale ? locale->Name() : "de";
    }
};

} // namespace vetora
