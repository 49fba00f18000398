#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace vetora {

class OptionsMenuUI;

/// The toolkit's option overlay, with a privacy-policy button and the version. It stays hidden until `Init`.
class OptionsMenu final : public Component {
public:
    VETORA_NESTED_ENUM(State, hide, start, full);

    static inline Ref<OptionsMenu> instance;
    static inline bool initialized = false;
    /// Called after the policy has been opened.
    static inline std::function<void()> onButtonClickCallback;
    static inline std::string urlPolicyDE;
    static inline std::string urlPolicy;

    Ref<OptionsMenuUI> ui;
    std::string policyAddressGerman;
    std::string policyAddress;

    VETORA_FIELDS(Component, ui, policyAddressGerman, policyAddress)

public:
    static bool Init(std::function<void()> callback);
    static void SetState(State state);
    /// In German where the active locale is German.
    static void ShowPolicy();

private:
    void OnCreated() override;
};

} // namespace vetora
