/*
 * Sends rewarded video requests through one living component to its sub manager. The first
 * component to be created takes `Instance`, starts the sub manager's routine once it is started
 * itself, and frees the slot when destroyed. The static calls work without an instance too: they
 * answer false or report failure.
 */
#include "store/ads/AdManager.h"

#include "engine/base/Enum.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "store/ads/MediationAdManager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vetora {

bool AdManager::IsRewardedVideoAdAvailable() {
    return Instance && Instance->subAdManager && Instance->subAdManager->IsRewardedVideoReady();
}

void AdManager::ShowRewardedVideoAd(SubAdManager::SuccessCallback success, SubAdManager::FailedCallback failed) {
    if (Instance && Instance->subAdManager) {
        Instance->subAdManager->ShowRewardedVideoAd(std::move(success), std::move(failed));
        return;
    }
    if (failed)
        failed(std::string(MediationAdManager::AD_NOT_READY_YET_ERROR_MESSAGE));
}

bool AdManager::ShowingVideo() const {
    return subAdManager && subAdManager->ShowingVideo();
}

SubAdManager& AdManager::SubAdManagerFromType(SubAdManagerType type) const {
    if (type != SubAdManagerType::mediation || !subAdManager)
        throw std::logic_error(fmt::format(fmt::runtime(FORMAT_AD_CONTEXT_TO_MANAGERS_MAPPING_ERROR), NameOf(type),
                                           NameOf(subAdManagerType)));
    return *subAdManager;
}

void AdManager::OnCreated() {
    // A later duplicate, say from a scene loaded again, removes itself and leaves the first in
    // place.
    if (Instance && Instance.Get() != this) {
        Destroy();
        return;
    }
    Instance = this;
    GetObject().SurviveSceneLoads();
}

void AdManager::OnStarted() {
    if (Instance.Get() == this && subAdManager)
        StartRoutine(SubAdManagerFromType(subAdManagerType).Initialize());
}

void AdManager::OnDestroyed() {
    // A duplicate also ends here and must not clear the slot of the first.
    if (Instance.Get() == this)
        Instance = nullptr;
}

} // namespace vetora
