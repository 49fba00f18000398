/*
 * Reports game events to a collector over HTTP. `Initialize` settles the player's id, the session
 * and the platform, and then sends the default events; each event passes through `RecordEvent`,
 * which adds the common parameters, and `Post`, which picks the key and sends. The player's id
 * lives in the device's preferences and so outlasts the session, while the session's id is made
 * anew by each `Initialize`.
 */
#include "platform/tracking/BalsorTrackingManager.h"

#include "device/Clock.h"
#include "device/Description.h"
#include "device/Http.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Routine.h"
#include "platform/tracking/ClientInfo.h"
#include "platform/tracking/Settings.h"

#include <random>

namespace vetora::BalsorGames::Tracking {
namespace {

constexpr const char* sdkVersion = "Balsor Games Tracking SDK v1.0.0";

/// Not from the game's random source: two players with one seed must not share an id.
std::string NewGuid() {
    std::random_device random;
    // The form of a random, version 4 GUID: the 4 is fixed, and the 'y' becomes 8, 9, a or b to
    // mark the variant.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid)
        if (digit == 'x' || digit == 'y')
            digit = digit == 'x' ? "0123456789abcdef"[random() % 16] : "89ab"[random() % 4];
    return guid;
}

/// Letting go of the response would cancel the request. The collector's answer is of no use to the game.
Routine HoldUntilDone(std::shared_ptr<const device::HttpResponse> response) {
    // The pointer is taken by value, so the routine holds its own share while it waits. Only
    // `done` is read: a failed request ends like a successful one.
    while (!response->done)
        co_await NextFrame{};
}

} // namespace

bool BalsorTrackingManager::KeepsTheKeySecret(std::string_view url) {
    // Scheme and host do not depend on case. The views below point into this string, so it must
    // outlive them.
    const std::string lower = ToLower(url);
    if (lower.starts_with("https://"))
        return true;
    constexpr std::string_view plain = "http://";
    if (!lower.starts_with(plain))
        return false;
    const std::string_view rest = std::string_view(lower).substr(plain.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A name before an '@' is no host at all, so "localhost:1@elsewhere" goes elsewhere.
    if (authority.find('@') != std::string_view::npos)
        return false;
    // An address in brackets contains colons itself, so it is cut after the ']' and not at the
    // first ':': "[::1]:8080" gives "[::1]". Without a ']' the position wraps round to 0, and the
    // empty host is refused.
    const std::string_view host = authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1)
                                                             : authority.substr(0, authority.find(':'));
    // The whole host is compared, so a longer name that merely begins with "localhost" is refused.
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

void BalsorTrackingManager::OnCreated() {
    // While another instance is registered, a later one removes only its own component and leaves
    // the object in place.
    if (Instance)
        Destroy();
    else
        Instance = this;
}

void BalsorTrackingManager::Initialize(const std::string& userID, bool developmentMode, bool useEventUUID) {
    LIVE = !developmentMode;
    appendeventUUID = useEventUUID;

    const std::optional<std::string> stored = UserID();
    // Must be worked out before `SetUserID` replaces the stored id. With "a" stored, an empty
    // `userID` or "a" is the same player, and "b" is a new one; with nothing stored the player is
    // always new.
    const bool newPlayer = !stored || (!userID.empty() && userID != *stored);
    SetUserID(!stored && userID.empty() ? NewGuid() : userID);
    if (newPlayer) {
        device::Preferences::Get().DeleteKey(PF_KEY_FIRST_SESSION);
        device::Preferences::Get().DeleteKey(PF_KEY_LAST_SESSION);
    }

    // A platform that was set before this call is kept.
    if (Platform.empty())
        Platform = ClientInfo::Platform();
    ClientVersion = device::Description::Get().appVersion;
    SessionID = NewGuid();
    // Must come before the default events, since `RecordEvent` throws without it. The platform,
    // version and session are filled in by now because those events carry them.
    hasStarted = true;
    SendDefaultEvents(newPlayer);
}

void BalsorTrackingManager::SendDefaultEvents(bool newPlayer) {
    if (Settings::OnFirstRunSendNewPlayerEvent && newPlayer) {
        GameEvent event("newPlayer");
        // An unknown country leaves the parameter out instead of sending an empty one.
        if (const auto& country = ClientInfo::CountryCode())
            event.AddParam("userCountry", *country);
        RecordEvent(event);
    }
    if (Settings::OnInitSendGameStartedEvent)
        RecordEvent(GameEvent("gameStarted")
                        .AddParam("clientVersion", ClientVersion)
                        .AddParam("userLocale", ClientInfo::Locale()));
    if (Settings::OnInitSendClientDeviceEvent) {
        GameEvent event("clientDevice");
        event.AddParam("deviceName", ClientInfo::DeviceName())
            .AddParam("deviceType", ClientInfo::DeviceType())
            .AddParam("hardwareVersion", ClientInfo::DeviceModel())
            .AddParam("operatingSystem", ClientInfo::OperatingSystem())
            .AddParam("operatingSystemVersion", ClientInfo::OperatingSystemVersion())
            .AddParam("timezoneOffset", ClientInfo::TimezoneOffset())
            .AddParam("userLanguage", ClientInfo::LanguageCode());
        if (const auto& manufacturer = ClientInfo::Manufacturer())
            event.AddParam("manufacturer", *manufacturer);
        RecordEvent(event);
    }
}

void BalsorTrackingManager::RecordEvent(GameEvent gameEvent) {
    if (!hasStarted)
        throw std::logic_error("You must first start the SDK via the StartSDK method");

    Params record = gameEvent.AddParam("platform", Platform).AddParam("sdkVersion", sdkVersion).AsDictionary();
    const std::optional<std::string> user = UserID();
    // Without a stored id the parameter is still there, but with an empty `Value`.
    record.AddParam("userID", user ? Params::Value(*user) : Params::Value());
    record.AddParam("sessionID", SessionID);
    if (appendeventUUID)
        record.AddParam("eventUUID", NewGuid());
    record.AddParam("eventTimestamp", device::Clock::Get().UtcNow());
    // The collector wants the record as a text inside the JSON, not as an object.
    Post(Params().AddParam("event", record.ToJson()).ToJson());
}

void BalsorTrackingManager::Post(const std::string& body) {
    // Two classes share this name: the address and keys come from `device::Settings`, while the
    // timeout below is the constant of the tracking namespace.
    const device::Settings& settings = device::Settings::Get();
    const std::string url = settings.Value("tracking_url");
    const std::string key = settings.Value(LIVE ? "tracking_key" : "tracking_development_key");
    // Drops the event without an error, so the game runs on where tracking is not configured.
    if (url.empty() || key.empty() || !KeepsTheKeySecret(url))
        return;
    StartRoutine(
        HoldUntilDone(device::Http::Get().Send({.url = url,
                                                .headers = {{"Content-Type", "application/json"}, {"Api-Key", key}},
                                                .body = body,
                                                .timeoutSeconds = Settings::requestTimeoutSeconds})));
}

std::optional<std::string> BalsorTrackingManager::UserID() {
    const std::string id = device::Preferences::Get().GetString(PF_KEY_USER_ID);
    // An empty text counts as no id, which matches `SetUserID` refusing to store one.
    return id.empty() ? std::nullopt : std::optional(id);
}

void BalsorTrackingManager::SetUserID(const std::string& id) {
    if (id.empty())
        return;
    device::Preferences::Get().SetString(PF_KEY_USER_ID, id);
    device::Preferences::Get().Save();
}

} // namespace vetora::BalsorGames::Tracking
