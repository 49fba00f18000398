/*
 * Queues a granted answer for each request that has a callback, and calls it from Step rather than
 * from inside Request.
 */
#include "device/desktop/GrantedPermissions.h"

#include "engine/base/Log.h"

#include <utility>

namespace vetora::device {

void GrantedPermissions::Request(const std::vector<std::string>& permissions, Callback onAnswered) {
    // One answer for each permission asked, so an empty list gets an empty answer.
    if (onAnswered)
        answers.emplace_back(std::bind_front(std::move(onAnswered), std::vector(permissions.size(), Answer::granted)));
}

void GrantedPermissions::Step() {
    // The list is emptied first, so a request made inside a callback waits for the next Step.
    for (const auto& answer : std::exchange(answers, {}))
        LogExceptions("Permissions.Request()", answer);
}

} // namespace vetora::device
