/*
 * Answers questions about the device, its system and its locale in the words that the tracking
 * events use. Each public getter passes its slot in `known` and a function that works the answer
 * out to `Keep`, which runs the function only while the slot is empty. Answers are therefore found
 * on first use and then stay fixed, even if the device's settings change.
 */
#include "platform/tracking/ClientInfo.h"

#include "device/Clock.h"
#include "device/Description.h"
#include "device/Locale.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Screen.h"
#include "platform/tracking/Platform.h"

#include <algorithm>

namespace vetora::BalsorGames::Tracking {
namespace {

using device::DeviceKind;
using device::RuntimePlatform;

constexpr int longestText = 72;
// Compared with the diagonal of the window, not with its width.
constexpr float largestPhoneInches = 6;

const device::Description& Device() {
    return device::Description::Get();
}

template <class Work>
const std::optional<std::string>& Keep(std::optional<std::string>& slot, Work work) {
    // If `work` itself finds nothing, the slot stays empty and the next call tries again.
    if (!slot)
        slot = work();
    return slot;
}

/// Counts characters, so that none is cut in half.
std::string Cut(const std::string& text) {
    int characters = 0;
    // In UTF-8 each byte after a character's first has the form 10xxxxxx and is not counted, so a
    // two-byte letter counts once. The search stops at the first byte of character 73, and the
    // text ends just before it. The counter is captured by reference, so copies of the predicate
    // share it.
    const auto isOneTooMany = [&](unsigned char byte) { return (byte & 0xc0) != 0x80 && ++characters > longestText; };
    return {text.begin(), std::find_if(text.begin(), text.end(), isOneTooMany)};
}

std::string FindPlatform() {
    switch (Device().platform) {
    // Tizen and Samsung televisions are reported as Android here; `FindDeviceType` still tells the
    // latter apart as "TV".
    case RuntimePlatform::android:
    case RuntimePlatform::tizen:
    case RuntimePlatform::samsungTv: return Platform::ANDROID;
    case RuntimePlatform::ios: return Platform::IOS;
    case RuntimePlatform::appleTv: return Platform::IOS_TV;
    case RuntimePlatform::macOs: return Platform::MAC_CLIENT;
    case RuntimePlatform::windows:
    case RuntimePlatform::linuxDesktop: return Platform::PC_CLIENT;
    case RuntimePlatform::windowsStore:
        // One system runs on both phones and computers, so the kind of device decides.
        return Device().kind == DeviceKind::handheld ? Platform::WINDOWS_MOBILE : Platform::PC_CLIENT;
    case RuntimePlatform::windowsPhone: return Platform::WINDOWS_MOBILE;
    case RuntimePlatform::web:
    case RuntimePlatform::playStationMobile: return Platform::WEB;
    case RuntimePlatform::blackBerry: return Platform::BLACKBERRY;
    case RuntimePlatform::psVita: return Platform::PSVITA;
    case RuntimePlatform::ps3: return Platform::PS3;
    case RuntimePlatform::ps4: return Platform::PS4;
    case RuntimePlatform::xbox360: return Platform::XBOX360;
    case RuntimePlatform::xboxOne: return Platform::XBOXONE;
    case RuntimePlatform::wiiU: return Platform::WIIU;
    case RuntimePlatform::nintendoSwitch: return Platform::SWITCH;
    case RuntimePlatform::unknown: break;
    }
    return Platform::UNKNOWN;
}

std::string FindDeviceName() {
    const Node table = Resources::Get().ReadNode("platform/deviceNames", "table");
    // The first row that lists the exact model wins. A model that no row lists is reported by its
    // own name, cut to length.
    for (const Node& row : table.children)
        if (std::ranges::find(row.values, Device().model) != row.values.end())
            return row.Get("name");
    return Cut(Device().model);
}

bool IsTablet() {
    // For these two families the model's name decides, whatever the size of the screen.
    if (Device().model.starts_with("iPhone"))
        return false;
    // Compares dots with dots: a window of 1920 by 1200 has a diagonal of about 2264, which at 240
    // dots per inch exceeds 6 * 240 = 1440 and makes a tablet. One of 1080 by 2400 at 440 has
    // about 2632 against 2640 and stays a phone.
    return Device().model.starts_with("iPad") ||
           glm::length(Screen::Get().WindowSize()) > largestPhoneInches * Device().dotsPerInch;
}

std::string FindDeviceType() {
    // Tested first, because none of the kinds below leads to "TV".
    if (Device().platform == RuntimePlatform::samsungTv || Device().platform == RuntimePlatform::appleTv)
        return "TV";
    switch (Device().kind) {
    case DeviceKind::handheld: return IsTablet() ? "TABLET" : "MOBILE_PHONE";
    case DeviceKind::console: return "CONSOLE";
    case DeviceKind::desktop: return "PC";
    case DeviceKind::unknown: break;
    }
    return "UNKNOWN";
}

std::string FindOperatingSystem() {
    if (Device().platform == RuntimePlatform::appleTv)
        return "TVOS";
    const bool isAmazon = ToUpper(Device().model).find("AMAZON") != std::string::npos;
    // The order counts, since the first word found in the description decides. "Mac OS X 10.14"
    // does not contain "OSX" and is caught by "MAC". The model matters only for Android, which
    // becomes "FIREOS" if the model's name contains "Amazon".
    const std::pair<const char*, const char*> namesByWord[] = {
        {"WINDOWS", "WINDOWS"},      {"OSX", "OSX"},  {"MAC", "OSX"},     {"IOS", "IOS"},
        {"IPHONE", "IOS"},           {"IPAD", "IOS"}, {"LINUX", "LINUX"}, {"ANDROID", isAmazon ? "FIREOS" : "ANDROID"},
        {"BLACKBERRY", "BLACKBERRY"}};
    const std::string description = ToUpper(Device().operatingSystem);
    for (const auto& [word, name] : namesByWord)
        if (description.find(word) != std::string::npos)
            return name;
    return "UNKNOWN";
}

std::string FindOperatingSystemVersion() {
    constexpr const char* letters = "0123456789|.";
    const std::string& description = Device().operatingSystem;
    const std::size_t first = description.find_first_of(letters);
    // Takes the first unbroken run of these characters: "Android OS 9 / API-28" gives "9". If the
    // run reaches the end, as in "iOS 12.4", the length comes out huge and `substr` stops at the
    // end of the text. Without any such character the version is empty.
    return first == std::string::npos
               ? ""
               : description.substr(first, description.find_first_not_of(letters, first) - first);
}

std::string FindTimezoneOffset() {
    const std::optional<TimeSpan> offset = device::Clock::Get().UtcOffset();
    if (!offset)
        Log::Warning("Failed to retrieve timezone offset");
    // Always a sign and at least two digits: 2 gives "+02" and -5 gives "-05". An unknown offset
    // is sent as that of a default `TimeSpan`.
    return fmt::format("{:+03}", offset.value_or(TimeSpan()).Hours());
}

} // namespace

std::optional<std::string> Locale::CurrentCountryCode() {
    const std::string& country = device::Locale::Get().Country();
    return country.empty() ? std::nullopt : std::optional(country);
}

std::string Locale::CurrentLanguageCode() {
    return device::Locale::Get().Language();
}

ClientInfo::Known ClientInfo::known;

const std::string& ClientInfo::Platform() {
    // Reading through the result needs a filled slot. `FindPlatform` returns a plain string, so
    // there is always one, even if empty; the same holds for the other getters that return a
    // string.
    return *Keep(known.platform, FindPlatform);
}

const std::string& ClientInfo::DeviceName() {
    return *Keep(known.deviceName, FindDeviceName);
}

const std::string& ClientInfo::DeviceModel() {
    return *Keep(known.deviceModel, [] { return Cut(Device().model); });
}

const std::string& ClientInfo::DeviceType() {
    return *Keep(known.deviceType, FindDeviceType);
}

const std::string& ClientInfo::OperatingSystem() {
    return *Keep(known.operatingSystem, FindOperatingSystem);
}

const std::string& ClientInfo::OperatingSystemVersion() {
    return *Keep(known.operatingSystemVersion, FindOperatingSystemVersion);
}

const std::optional<std::string>& ClientInfo::Manufacturer() {
    const auto& name = Device().manufacturer;
    // A device that names no manufacturer gives none, and the event then leaves the parameter out.
    return Keep(known.manufacturer, [&] { return name ? std::optional(Cut(*name)) : std::nullopt; });
}

const std::string& ClientInfo::TimezoneOffset() {
    return *Keep(known.timezoneOffset, FindTimezoneOffset);
}

const std::optional<std::string>& ClientInfo::CountryCode() {
    // Before "::" the lookup passes over functions, so this is the class `Locale` and not the
    // getter of that name.
    return Keep(known.countryCode, Locale::CurrentCountryCode);
}

const std::string& ClientInfo::LanguageCode() {
    return *Keep(known.languageCode, Locale::CurrentLanguageCode);
}

const std::string& ClientInfo::Locale() {
    const std::string country = CountryCode().value_or("");
    // "en" with "US" gives "en_US"; a country that is missing or not two bytes long gives "en_ZZ".
    // The first result is kept, so a country that becomes known later does not change it.
    return *Keep(known.locale, [&] { return LanguageCode() + "_" + (country.size() == 2 ? country : "ZZ"); });
}

} // namespace vetora::BalsorGames::Tracking
