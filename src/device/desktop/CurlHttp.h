#pragma once

#include "device/Http.h"

#include <list>

namespace vetora::device {

/// Real web requests, on the main thread but never waiting. The library is started only by the first of them.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    std::shared_ptr<const HttpResponse> Send(HttpRequest request) override;
    /// Does what can be done at once for every open request.
    void Step();

private:
    class Session;
    class Transfer;

    std::unique_ptr<Session> session;
    std::list<Transfer> transfers;
};

} // namespace vetora::device
