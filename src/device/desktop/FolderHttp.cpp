/*
 * Serves web requests from files on disk. Send only queues the request and hands back a response
 * that is still empty; Step fills it in and sets done, so the caller keeps the pointer and looks
 * again later. PathOf turns the address into a relative path and Answer chooses between the file's
 * bytes, a 404 and a size error.
 */
#include "device/desktop/FolderHttp.h"

#include "engine/base/Files.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace vetora::device {
namespace {

/// The path of an http or https address, without its query; nothing if it could leave the folder.
std::optional<std::string> PathOf(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme)) {
            url.remove_prefix(scheme.size());
            const std::size_t slash = url.find('/');
            if (slash == std::string_view::npos)
                return std::nullopt;
            // Without a query or fragment the count wraps to a huge number, and substr stops at
            // the end of the text.
            const std::string_view path = url.substr(slash + 1, url.find_first_of("?#") - slash - 1);
            // Compares whole path parts, so a name such as "a..b" is still allowed.
            for (const auto& part : std::filesystem::path(path))
                if (part == "..")
                    return std::nullopt;
            if (path.empty())
                return std::nullopt;
            return std::string(path);
        }
    return std::nullopt;
}

void Answer(const std::string& folder, const HttpRequest& request, HttpResponse& response) {
    const std::optional<std::string> path = PathOf(request.url);
    const std::string file = path ? folder + "/" + *path : std::string();
    std::error_code unreadable;
    if (!path || !std::filesystem::is_regular_file(file, unreadable)) {
        response.status = 404;
        response.error = "not found";
    } else if (std::filesystem::file_size(file, unreadable) > request.largestAnswer) {
        response.status = 200;
        response.error = "the answer is too large";
    } else {
        response.status = 200;
        response.body = ReadFile(file);
    }
    // Set last, once status, error and body are final.
    response.done = true;
}

} // namespace

std::shared_ptr<const HttpResponse> FolderHttp::Send(HttpRequest request) {
    auto response = std::make_shared<HttpResponse>();
    asked.emplace_back(std::move(request), response);
    return response;
}

void FolderHttp::Step() {
    for (auto& [request, response] : std::exchange(asked, {}))
        Answer(folder, request, *response);
}

} // namespace vetora::device
