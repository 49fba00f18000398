/*
 * Passes both review steps on to the device's service; without one, the answer runs inside the
 * call, before Request or Launch returns.
 */
#include "core/news/ReviewFlow.h"

namespace vetora {

void ReviewFlow::Request(Answer answer) {
    if (ReviewFlow* device = Find())
        device->RequestReview(std::move(answer));
    else
        answer(true, "ReviewInfo");
}

void ReviewFlow::Launch(const std::string& info, Answer answer) {
    if (ReviewFlow* device = Find())
        device->LaunchReview(info, std::move(answer));
    else
        answer(true, "completed");
}

} // namespace vetora
