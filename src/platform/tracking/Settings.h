/*
 * Fixes the tracking settings at compile time: the timestamp format that Params applies to a
 * DateTime, a request timeout and three event switches.
 */
#pragma once

#include <string_view>

namespace vetora::BalsorGames::Tracking::Settings {

inline constexpr std::string_view EVENT_TIMESTAMP_FORMAT = "yyyy-MM-dd HH:mm:ss.fff";
inline constexpr float requestTimeoutSeconds = 55;
inline constexpr bool OnFirstRunSendNewPlayerEvent = true;
inline constexpr bool OnInitSendGameStartedEvent = true;
inline constexpr bool OnInitSendClientDeviceEvent = true;

} // namespace vetora::BalsorGames::Tracking::Settings
