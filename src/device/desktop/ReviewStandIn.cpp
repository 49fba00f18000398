/*
 * Answers both review steps with success through one shared queue. Callbacks run in the order they
 * were queued, when Step is called and not inside the request.
 */
#include "device/desktop/ReviewStandIn.h"

#include "engine/base/Log.h"

#include <utility>

namespace vetora::device {

void ReviewStandIn::RequestReviewInfo(Callback onAnswered) {
    // The answer is bound now, so Step can call each entry without arguments.
    if (onAnswered)
        answers.emplace_back(std::bind_front(std::move(onAnswered), Answer{true, "desktop review"}));
}

void ReviewStandIn::LaunchReviewFlow(const std::string& /*info*/, Callback onFinished) {
    Log::Info("Review: a desktop shows no review prompt, and reports success");
    if (onFinished)
        answers.emplace_back(std::bind_front(std::move(onFinished), Answer{true, "no prompt on a desktop"}));
}

void ReviewStandIn::Step() {
    // Swapping the list out lets a callback launch the next step while this loop runs; that answer
    // comes with the next Step.
    for (const auto& answer : std::exchange(answers, {}))
        LogExceptions("Review", answer);
}

} // namespace vetora::device
