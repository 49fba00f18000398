#pragma once

#include "engine/base/Service.h"

#include <string>
#include <string_view>

namespace vetora::device {

/// The language and country that the device is set to.
class Locale : public Service<Locale> {
public:
    /// Takes "de_DE", "de-DE" or "de_DE.UTF-8@euro" alike, and passes on whatever else it is given.
    explicit Locale(std::string_view name);

    /// "de_DE", or just the language if there is no country.
    std::string Name() const { return country.empty() ? language : language + "_" + country; }
    const std::string& Language() const { return language; }
    const std::string& Country() const { return country; }

private:
    std::string language;
    std::string country;
};

} // namespace vetora::device
