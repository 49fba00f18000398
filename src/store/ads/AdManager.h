#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "store/ads/SubAdManager.h"
#include "store/ads/SubAdManagerType.h"

#include <string_view>

namespace vetora {

/// The one way in to rewarded videos: whether one is ready, and showing one with a success and a failure callback,
/// exactly one of which is called. It raises an event before a video is on screen and one after it, by which game
/// time stands while a video plays. It lives across scene loads.
class AdManager final : public Component {
public:
    static constexpr std::string_view FORMAT_AD_CONTEXT_TO_MANAGERS_MAPPING_ERROR =
        "AdManager adContextToManagerMap | No manager found for {0} (mapped to {1})";

    static inline Ref<AdManager> Instance;

    Ref<SubAdManager> subAdManager;
    SubAdManagerType subAdManagerType = SubAdManagerType::mediation;

    VETORA_FIELDS(Component, subAdManager, subAdManagerType)

public:
    Event<> OnBeforeRewardedVideoShow;
    Event<> OnAfterRewardedVideoShow;

    /// False while there is no manager.
    static bool IsRewardedVideoAdAvailable();
    /// With no manager, the failure callback is told at once.
    static void ShowRewardedVideoAd(SubAdManager::SuccessCallback success, SubAdManager::FailedCallback failed);
    bool ShowingVideo() const;
    /// Throws for a type that has no sub manager.
    SubAdManager& SubAdManagerFromType(SubAdManagerType type) const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace vetora
