#pragma once

#include "engine/base/Service.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vetora::device {

struct HttpRequest {
    /// Only http and https.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    /// With a body the request is a POST, else a GET.
    std::optional<std::string> body;
    float timeoutSeconds = 30;
    std::size_t largestAnswer = 8 << 20;
};

/// What has become of a request. The rest is only meaningful once it is `done`.
struct HttpResponse {
    bool done = false;
    /// 0 if no server answered.
    int status = 0;
    std::string body;
    /// Empty exactly if the whole answer arrived, with a status from 200 to 299.
    std::string error;
};

/// Web requests that never hold up a frame. In a routine:
///     const auto response = Http::Get().Send({.url = address});
///     co_await Until([&] { return response->done; });
class Http : public Service<Http> {
public:
    virtual ~Http() = default;

    /// The response is done in a later frame, whatever goes wrong. Letting go of it cancels the request.
    [[nodiscard]] virtual std::shared_ptr<const HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace vetora::device
