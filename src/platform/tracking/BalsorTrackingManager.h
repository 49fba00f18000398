#pragma once

#include "engine/scene/Component.h"
#include "platform/tracking/GameEvent.h"

namespace vetora::BalsorGames::Tracking {

/// Sends each event to the collector as one request, with no queue and no retry. The address and the keys are the
/// device's settings `tracking_url`, `tracking_key` and `tracking_development_key`; without them nothing is sent, and
/// neither is anything to an address that would carry the key unencrypted (plain http, except to this computer).
class BalsorTrackingManager final : public Component {
public:
    static constexpr std::string_view PF_KEY_USER_ID = "BT_USER_ID";
    static constexpr std::string_view PF_KEY_FIRST_SESSION = "BT_FIRST_SESSION";
    static constexpr std::string_view PF_KEY_LAST_SESSION = "BT_LAST_SESSION";

    static inline Ref<BalsorTrackingManager> Instance;

    /// An empty `userID` keeps the stored one, or makes one up.
    void Initialize(const std::string& userID, bool developmentMode, bool useEventUUID);
    bool Initialized() const { return hasStarted; }
    /// Throws `std::logic_error` before `Initialize`.
    void RecordEvent(GameEvent gameEvent);

    /// The key may travel only where nobody on the way can read it: to an encrypted address, or to this computer.
    static bool KeepsTheKeySecret(std::string_view url);

    static std::optional<std::string> UserID();
    /// Ignores the empty text.
    static void SetUserID(const std::string& id);

    std::string Platform;
    std::string ClientVersion;
    std::string SessionID;

private:
    void OnCreated() override;
    void SendDefaultEvents(bool newPlayer);
    void Post(const std::string& body);

    bool hasStarted = false;
    bool LIVE = false;
    bool appendeventUUID = false;
};

} // namespace vetora::BalsorGames::Tracking
