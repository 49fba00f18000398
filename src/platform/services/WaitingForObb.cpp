/*
 * Polls from a routine until the marker loads, then instantiates the listed templates and destroys
 * its own object.
 */
#include "platform/services/WaitingForObb.h"

#include "engine/content/Resources.h"
#include "engine/scene/Routine.h"
#include "platform/toolkit/Instantiater.h"

namespace vetora {

void WaitingForObb::OnCreated() {
    StartRoutine(Wait());
}

Routine WaitingForObb::Wait() {
    constexpr float retrySeconds = 1;
    // The first test comes a second after creation, even if the content is there already.
    co_await Seconds{retrySeconds};
    while (!MarkerLoads())
        co_await Seconds{retrySeconds};
    for (const Asset<Template>& original : objectsToInstantiate)
        if (original)
            Instantiater::Instantiate(*original, nullptr, true);
    GetObject().Destroy();
}

bool WaitingForObb::MarkerLoads() {
    auto& resources = Resources::Get();
    if (!resources.Exists<Template>(markerResource))
        return false;
    // A marker that exists but fails to load counts as not ready, so `Wait` tries again.
    try {
        resources.Load<Template>(markerResource);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vetora
