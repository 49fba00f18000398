/*
 * Takes the player from launch to the main scene. Creation sets the frame rate and the quality,
 * then the start either opens the permission popup or goes straight to loading. The popup's
 * answers move `mode` between request, warning and off, and reaching off starts the load. The load
 * is a routine spread over many frames, which releases the finished scene as its last step.
 */
#include "core/startup/QualitySetter.h"

#include "core/session/Game.h"
#include "device/Description.h"
#include "device/Permissions.h"
#include "device/Preferences.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/loca/LocaManager.h"

#include <algorithm>
#include <stdexcept>

namespace vetora {
namespace {

/// A display refreshes this often; the start-up scene draws on every third refresh, as the main scene on each.
constexpr int refreshRate = Application::highestFrameRate;
constexpr int startupSyncCount = 3;

} // namespace

// With the default limits, 999 gives low, 1000 and 1999 give medium, and 2000 gives high.
QualityLevel QualitySetter::ByMemory(int megabytes) const {
    if (megabytes < lowMemorySize)
        return QualityLevel::low;
    return megabytes >= midMemorySize ? QualityLevel::high : QualityLevel::medium;
}

void QualitySetter::CheckContent() const {
    if (!Resources::Get().Exists(mainScene, "scene"))
        throw std::invalid_argument("there is no scene " + mainScene + " to load");
}

void QualitySetter::OnCreated() {
    // This is an integer division: a refresh rate of 60 would give 20 frames per second.
    Application::SetTargetFrameRate(refreshRate / startupSyncCount);
    const auto& preferences = device::Preferences::Get();
    const QualityLevel quality = preferences.HasKey(Game::qualityKey)
                                     ? Game::ParseQuality(preferences.GetString(Game::qualityKey))
                                     : ByMemory(device::Description::Get().memoryMegabytes);
    Game::SetQuality(quality, false);
    if (progressBar)
        progressBar->SetValue(0);
    if (objRequest)
        objRequest->SetActive(false);
}

void QualitySetter::OnStarted() {
    permissionsToGrant.clear();
    const auto& description = device::Description::Get();
    // The platform is tested too because `androidVersion` is 0 elsewhere, which would pass the
    // limit.
    if (description.platform == device::RuntimePlatform::android &&
        description.androidVersion <= lastAndroidAskingAtStart) {
        Log::Warning("Android Version: {}", description.androidVersion);
        std::ranges::copy_if(permissions, std::back_inserter(permissionsToGrant),
                             [](const std::string& name) { return !device::Permissions::Get().IsGranted(name); });
    }
    // A development run shows the popup even with nothing to grant; agreeing then closes it at
    // once through `TryToGrant`.
    if (!permissionsToGrant.empty() || Application::IsDevelopment())
        ShowPopup(PermissionRequestMode::request);
    else
        StartLoading();
}

void QualitySetter::ShowPopup(PermissionRequestMode newMode) {
    if (objRequest)
        objRequest->SetActive(newMode != PermissionRequestMode::off);
    if (requestPopupText) {
        if (newMode == PermissionRequestMode::request)
            requestPopupText->SetText(LocaManager::GetString("PERMISSION_REQUEST"));
        else if (newMode == PermissionRequestMode::warning)
            requestPopupText->SetText(LocaManager::GetString("PERMISSION_DENIED"));
        else
            requestPopupText->SetText({});
    }
    mode = newMode;
    if (newMode == PermissionRequestMode::off)
        StartLoading();
}

void QualitySetter::OnPopup(bool ok) {
    // A press without an open popup is dropped. Otherwise a late one could start the load a second
    // time or quit the game during it.
    if (mode == PermissionRequestMode::off)
        return;
    if (ok)
        TryToGrant();
    else if (mode == PermissionRequestMode::request)
        ShowPopup(PermissionRequestMode::warning);
    else
        Application::Quit();
}

void QualitySetter::TryToGrant() {
    if (permissionsToGrant.empty()) {
        ShowPopup(PermissionRequestMode::off);
        return;
    }
    // Asks for the whole list, including what is already granted. The answer may come after this
    // component is gone, hence the `Ref` that is tested first.
    device::Permissions::Get().Request(permissions, [self = Ref(this)](const auto& answers) {
        if (!self)
            return;
        using Answer = device::Permissions::Answer;
        // An empty list of answers counts as granted, since `none_of` holds for it.
        if (std::ranges::none_of(answers, [](Answer answer) { return answer != Answer::granted; })) {
            self->ShowPopup(PermissionRequestMode::off);
        } else if (std::ranges::find(answers, Answer::deniedForGood) != answers.end()) {
            // Set before quitting, because `OnAppQuit` reads it to decide whether to open the
            // settings.
            self->openSettingsOnClose = true;
            Application::Quit();
        } else {
            self->ShowPopup(PermissionRequestMode::warning);
        }
    });
}

void QualitySetter::OnAppQuit() {
    if (openSettingsOnClose)
        device::Permissions::Get().OpenAppSettings();
}

void QualitySetter::StartLoading() {
    if (activityIndicator)
        activityIndicator->SetActive(true);
    if (objRequest)
        objRequest->SetActive(false);
    device::Preferences::Get().SetInt(keyNew, 1);
    StartRoutine(LoadMainScene());
}

Routine QualitySetter::LoadMainScene() {
    // Leaves a frame for the activity indicator to appear before the loading begins.
    co_await NextFrame{};
    Log::Info("QualitySetter: LoadLevel(1)");
    auto& loader = SceneLoader::Get();
    loader.Begin(mainScene, true);
    while (loader.Progress() < 1) {
        if (progressBar)
            progressBar->SetValue(loader.Progress() >= .98F ? 1 : loader.Progress());
        co_await NextFrame{};
    }
    if (progressBar)
        progressBar->GetObject().SetActive(false);
    if (activityIndicator)
        activityIndicator->SetActive(false);
    Application::SetTargetFrameRate(refreshRate);
    auto& preferences = device::Preferences::Get();
    // The stored 1 keeps a player who refused from being asked again in a later run.
    if (!device::Permissions::Get().IsGranted(notificationPermission) && preferences.GetInt(pushNotificationsKey) != 1)
        device::Permissions::Get().Request({notificationPermission}, {});
    co_await NextFrame{};
    preferences.SetInt(pushNotificationsKey, 1);
    preferences.Save();
    // Has to stay last: once the main scene takes over, this component may no longer be there to
    // go on.
    loader.Release();
}

} // namespace vetora
