#pragma once

#include "engine/scene/Object.h"

namespace vetora {

/// Only the first object ever to start with this stays; every later one destroys itself.
class OneInstance final : public Component {
public:
    static inline Ref<OneInstance> instance;

private:
    void OnStarted() override {
        if (taken)
            GetObject().Destroy();
        else
            instance = this;
        taken = true;
    }

    /// Outlasts the first one's object.
    static inline bool taken = false;
};

/// Keeps its top-level object when another scene is loaded.
class DontDestroy final : public Component {
    void OnStarted() override { GetObject().SurviveSceneLoads(); }
};

class DisableOnStart final : public Component {
    void OnCreated() override { GetObject().SetActive(false); }
};

/// Keeps its object switched off on the platform named. The game always counts as running on `android`.
class PlatformDependentDisabler final : public Component {
public:
    VETORA_NESTED_ENUM(Platform, undef, ios, android);

    Platform platform = Platform::undef;

    VETORA_FIELDS(Component, platform)

    void OnCreated() override { Check(); }
    void OnEnabled() override { Check(); }
    void OnStarted() override { Check(); }

    void Check() {
        if (platform == Platform::android)
            GetObject().SetActive(false);
    }
};

/// A note for those who write the scene.
class HINT final : public Component {
public:
    std::string hint;

    VETORA_FIELDS(Component, hint)
};

class RewardedVideos final : public Component {};

} // namespace vetora
