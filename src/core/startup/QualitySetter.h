#pragma once

#include "core/session/QualityLevel.h"
#include "core/startup/PermissionRequestMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace vetora {

/// Runs the small scene that opens first: it picks the graphics quality for this device, asks for what the game may
/// not do yet, then builds the main scene behind a progress bar and asks once for notifications. The main scene waits,
/// built, until that last question has been put, so that this component lives to put it.
class QualitySetter final : public Component {
public:
    static constexpr const char* keyNew = "savegame15";
    static constexpr const char* pushNotificationsKey = "pushNotifications";
    static constexpr const char* notificationPermission = "android.permission.POST_NOTIFICATIONS";
    /// The last Android version on which the permissions below are asked at start.
    static constexpr int lastAndroidAskingAtStart = 32;

    /// Asked at start-up; none yet.
    static inline std::vector<std::string> permissions;

    /// Megabytes of memory below which a device gets low quality, and medium quality.
    int lowMemorySize = 1000;
    int midMemorySize = 2000;
    Ref<Text> requestPopupText;
    Ref<Object> objRequest;
    Ref<Slider> progressBar;
    /// The stand-in for the system's activity indicator, shown while the main scene is built.
    Ref<Object> activityIndicator;
    std::string mainScene;

    VETORA_FIELDS(Component, lowMemorySize, midMemorySize, requestPopupText, objRequest, progressBar, activityIndicator,
                  mainScene)

public:
    /// The popup's buttons: `ok` for the one that agrees.
    void OnPopup(bool ok);

    /// The quality for a device without a stored choice.
    QualityLevel ByMemory(int megabytes) const;
    PermissionRequestMode popupMode() const { return mode; }

private:
    void CheckContent() const override;
    void OnCreated() override;
    void OnStarted() override;
    void OnAppQuit() override;

    void ShowPopup(PermissionRequestMode newMode);
    void TryToGrant();
    void StartLoading();
    Routine LoadMainScene();

    std::vector<std::string> permissionsToGrant;
    PermissionRequestMode mode = PermissionRequestMode::off;
    bool openSettingsOnClose = false;
};

} // namespace vetora
