/*
 * Polls the connectivity and raises the event only when the answer changes.
 */
#include "platform/services/OnlineTester.h"

#include "device/Connectivity.h"
#include "engine/scene/Object.h"

namespace vetora {

void OnlineTester::OnCreated() {
    GetObject().SurviveSceneLoads();
    Check();
}

void OnlineTester::Check() {
    const bool reachable = device::Connectivity::Get().IsOnline();
    if (reachable == isOnline)
        return;
    // Stored first, so listeners that ask `online` get the new answer.
    isOnline = reachable;
    onStateChanged.Raise(isOnline);
}

} // namespace vetora
