#pragma once

#include "engine/base/Service.h"

#include <functional>
#include <string>

namespace vetora::device {

/// The platform's own prompt in which the player can rate the game without leaving it. It is two steps: the
/// platform first hands out what one prompt needs, then shows it. Neither answer says whether a review was written.
class Review : public Service<Review> {
public:
    struct Answer {
        bool success = false;
        /// What the next step needs, or the result; on a failure, why.
        std::string detail;
    };
    /// Called in a later frame, so it must not rely on its maker still living.
    using Callback = std::function<void(const Answer&)>;

    virtual ~Review() = default;

    virtual void RequestReviewInfo(Callback onAnswered) = 0;
    /// `info` is the detail of a successful `RequestReviewInfo`.
    virtual void LaunchReviewFlow(const std::string& info, Callback onFinished) = 0;
};

} // namespace vetora::device
