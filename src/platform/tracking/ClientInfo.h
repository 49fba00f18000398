#pragma once

#include <optional>
#include <string>

namespace vetora::BalsorGames::Tracking {

namespace Locale {

/// None if the device is set to a language alone.
std::optional<std::string> CurrentCountryCode();
std::string CurrentLanguageCode();

} // namespace Locale

/// The device in the collector's words. Each value is worked out when it is first asked for, and kept for the run.
class ClientInfo {
public:
    static const std::string& Platform();
    static const std::string& DeviceName();
    static const std::string& DeviceModel();
    static const std::string& DeviceType();
    static const std::string& OperatingSystem();
    static const std::string& OperatingSystemVersion();
    static const std::optional<std::string>& Manufacturer();
    /// In whole hours, such as "+01".
    static const std::string& TimezoneOffset();
    static const std::optional<std::string>& CountryCode();
    static const std::string& LanguageCode();
    static const std::string& Locale();

    /// Has everything worked out anew.
    static void Forget() { known = {}; }

private:
    struct Known {
        using Text = std::optional<std::string>;

        Text platform, deviceName, deviceModel, deviceType, operatingSystem, operatingSystemVersion, manufacturer,
            timezoneOffset, countryCode, languageCode, locale;
    };

    static Known known;
};

} // namespace vetora::BalsorGames::Tracking
