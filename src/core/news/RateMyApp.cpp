/*
 * Check counts session starts in a preference and at every so many of them asks for a review in
 * two steps: the request, then the flow, launched with the text the request answered. A failure in
 * either step sets the count to 0, so the next attempt is a full round away.
 */
#include "core/news/RateMyApp.h"

#include "core/news/ReviewFlow.h"
#include "core/session/Game.h"
#include "device/Preferences.h"
#include "engine/base/Log.h"
#include "platform/analytics/EventTracker.h"

#include <limits>

namespace vetora {
namespace {

void ResetStarts() {
    if (auto* preferences = device::Preferences::Find())
        preferences->SetInt(RateMyApp::keyStarts, 0);
}

void OnFlowDone(bool success, const std::string& text) {
    if (success) {
        Log::Info("PlayReviewFlow successfull {}", text);
        return;
    }
    Log::Warning("PlayReviewFlow Error {}", text);
    ResetStarts();
}

void OnRequestDone(bool success, const std::string& text) {
    if (!success) {
        Log::Warning("PlayReviewError: {} resetting starts til next Review Attempt", text);
        ResetStarts();
        return;
    }
    Log::Info("PlayReviewRequest successfull {}starting ReviewFlow", text);
    ReviewFlow::Launch(text, OnFlowDone);
}

} // namespace

bool RateMyApp::Check() {
    const bool forced = forceInEditor && Game::editorMode;
    if (!showRateMyAppPopup && !forced)
        return false;
    auto& preferences = device::Preferences::Get();
    const int stored = preferences.GetInt(keyStarts, 0);
    // The count stops at its largest value instead of wrapping round to a negative one.
    const int starts = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    const bool done = preferences.HasKey(keyDone);
    Log::Info("Appstarts {} keyDone = {}", starts, EventTracker::YesNo(done));
    // Stored before the decision, so starts that ask for nothing count as well.
    preferences.SetInt(keyStarts, starts);
    // The test for 0 must come before the modulo, which would divide by it. With 10, the starts
    // 10, 20 and 30 ask, unless keyDone exists.
    if (!forced && (showAfterNStarts == 0 || starts % showAfterNStarts != 0 || done))
        return false;
    Log::Info("Starting PlayReviewRequest");
    ReviewFlow::Request(OnRequestDone);
    return true;
}

} // namespace vetora
