/*
 * Static calls drive the one menu object: `Init` shows it, `SetState` passes the state on to its
 * UI, and `ShowPolicy` opens an address.
 */
#include "platform/services/OptionsMenu.h"

#include "device/Links.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "platform/services/OptionsMenuUI.h"

namespace vetora {

void OptionsMenu::OnCreated() {
    instance = this;
    // Copied to statics, since `ShowPolicy` has no object to read them from.
    urlPolicyDE = policyAddressGerman;
    urlPolicy = policyAddress;
}

bool OptionsMenu::Init(std::function<void()> callback) {
    if (!instance) {
        Log::Error("Config - Init(): not instantiated!");
        return false;
    }
    Object& object = instance->GetObject();
    object.SurviveSceneLoads();
    object.SetActive(true);
    onButtonClickCallback = std::move(callback);
    Log::Info("Config - Init()!");
    if (instance->ui)
        instance->ui->Init();
    initialized = true;
    return true;
}

void OptionsMenu::SetState(State state) {
    // A state set before `Init` is dropped, not kept for later.
    if (!initialized) {
        Log::Warning("Config: SetState() - Config not initialized!");
        return;
    }
    Log::Warning("Config: SetState - {}", NameOf(state));
    if (instance && instance->ui)
        instance->ui->SetState(state);
}

void OptionsMenu::ShowPolicy() {
    // Finds "de" anywhere in the locale, so "de-AT" counts as German too.
    const bool german = LocaManager::ActiveLocale().find("de") != std::string::npos;
    device::Links::Get().Open(german ? urlPolicyDE : urlPolicy);
    if (onButtonClickCallback)
        onButtonClickCallback();
}

} // namespace vetora
