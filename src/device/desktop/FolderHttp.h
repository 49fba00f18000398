#pragma once

#include "device/Http.h"

#include <string>
#include <utility>
#include <vector>

namespace vetora::device {

/// Answers every web request with a file of one folder, named by the address's path, and never reaches the network:
/// recorded play shows what a server would send without one. An address outside the folder is not found.
class FolderHttp final : public Http {
public:
    explicit FolderHttp(std::string folder) : folder(std::move(folder)) {}

    std::shared_ptr<const HttpResponse> Send(HttpRequest request) override;
    /// Answers what was asked since the last step, as a server would, in a later frame.
    void Step();

private:
    std::string folder;
    std::vector<std::pair<HttpRequest, std::shared_ptr<HttpResponse>>> asked;
};

} // namespace vetora::device
