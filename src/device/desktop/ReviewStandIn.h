#pragma once

#include "device/Review.h"

#include <vector>

namespace vetora::device {

/// A desktop has no review prompt: both steps report success, a frame later, and nothing is shown.
class ReviewStandIn final : public Review {
public:
    void RequestReviewInfo(Callback onAnswered) override;
    void LaunchReviewFlow(const std::string& info, Callback onFinished) override;

    /// Answers the requests made so far.
    void Step();

private:
    std::vector<std::function<void()>> answers;
};

} // namespace vetora::device
