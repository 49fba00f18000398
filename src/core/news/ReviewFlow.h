#pragma once

#include "engine/base/Service.h"

#include <functional>
#include <string>

namespace vetora {

/// The device's in-app review prompt: first the request for the information it needs, then the flow that shows it.
/// Each answers exactly once, with success and a description, or with failure and the error.
class ReviewFlow : public Service<ReviewFlow> {
public:
    using Answer = std::function<void(bool success, const std::string& text)>;

    virtual ~ReviewFlow() = default;

    virtual void RequestReview(Answer answer) = 0;
    virtual void LaunchReview(const std::string& info, Answer answer) = 0;

    /// These go to the device's form, and without one they succeed at once.
    static void Request(Answer answer);
    static void Launch(const std::string& info, Answer answer);
};

} // namespace vetora
