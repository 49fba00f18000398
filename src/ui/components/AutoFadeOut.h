#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vetora {

/// Fades the loading screen away once the main scene is in, and then removes it.
class AutoFadeOut final : public Component {
public:
    float delay = 1;
    float duration = 1;
    /// What takes the loading screen's input; both stop once the main scene is in.
    Ref<Component> eventSystem;
    Ref<Component> inputModule;
    Ref<Object> objToDestroy;

    VETORA_FIELDS(Component, delay, duration, eventSystem, inputModule, objToDestroy)

public:
    bool started = false;
    float counter = 0;

    /// The last part of the main scene's name.
    static constexpr std::string_view mainScene = "main";

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void OnSceneLoaded(const std::string& name);
};

} // namespace vetora
