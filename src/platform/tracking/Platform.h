/*
 * Gives each platform a fixed text, spelled exactly like its constant. They are plain C strings,
 * so comparing one with another text needs std::string or std::string_view; == between two
 * pointers compares addresses.
 */
#pragma once

/// The collector's names for the platforms.
namespace vetora::BalsorGames::Tracking::Platform {

// Being inline, each constant is one object shared by the sources that include the header.
inline constexpr const char* ANDROID = "ANDROID";
inline constexpr const char* AMAZON = "AMAZON";
inline constexpr const char* IOS = "IOS";
inline constexpr const char* IOS_TV = "IOS_TV";
inline constexpr const char* WINDOWS_MOBILE = "WINDOWS_MOBILE";
inline constexpr const char* BLACKBERRY = "BLACKBERRY";
inline constexpr const char* FACEBOOK = "FACEBOOK";
inline constexpr const char* PC_CLIENT = "PC_CLIENT";
inline constexpr const char* MAC_CLIENT = "MAC_CLIENT";
inline constexpr const char* WEB = "WEB";
inline constexpr const char* PSVITA = "PSVITA";
inline constexpr const char* PS4 = "PS4";
inline constexpr const char* PS3 = "PS3";
inline constexpr const char* XBOXONE = "XBOXONE";
inline constexpr const char* XBOX360 = "XBOX360";
inline constexpr const char* WIIU = "WIIU";
inline constexpr const char* SWITCH = "SWITCH";
inline constexpr const char* UNKNOWN = "UNKNOWN";

} // namespace vetora::BalsorGames::Tracking::Platform
