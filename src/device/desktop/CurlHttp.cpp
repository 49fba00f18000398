/*
 * Runs web requests through one curl multi handle that is driven once per `Step`. `Send` creates a
 * `Transfer` and returns the response that the caller owns; the transfer holds it only weakly, so
 * a dropped response marks a cancelled request. `Step` discards those, lets curl do what it can
 * without waiting, records which transfers ended, and then fills in their responses. Requests
 * refused at the start take the same way out, so their failure also arrives in a later `Step`.
 */
#include "device/desktop/CurlHttp.h"

#include "engine/base/Math.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace vetora::device {
namespace {

constexpr long mostRedirects = 5;

/// A line break would start a header of its own, and a zero would cut the text short.
bool IsOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

} // namespace

// Owns the library's global state and the multi handle. It must outlive every `Transfer`, whose
// destructor still uses that handle; `CurlHttp` declares it before the list, so it is destroyed
// after it.
class CurlHttp::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* multi;
};

// One request with everything that curl points into while it runs. Curl keeps its address, so it
// can be neither copied nor moved.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, std::weak_ptr<HttpResponse> response)
        : multi(multi), request(std::move(request)), response(std::move(response)) {
        // The parameter `request` has been moved from by now, so `this->` is needed to reach the
        // member.
        if (!IsOneLine(this->request.url) || !SetHeaders())
            refusal = "the address or a header is malformed";
        else if (!SetOptions() || curl_multi_add_handle(multi, handle) != CURLM_OK)
            refusal = "the request could not be started";
    }
    ~Transfer() {
        // The handle leaves the multi handle before it is freed, and the header list goes last
        // because the handle refers to it.
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Finds the transfer through the pointer that `SetOptions` stored as `CURLOPT_PRIVATE`.
    static Transfer& Of(CURL* handle) {
        void* transfer = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    bool IsCancelled() const { return response.expired(); }
    void End(CURLcode code) { result = code; }

    /// True once there was an outcome to hand over.
    bool Deliver() {
        if (!result && refusal.empty())
            return false;
        // Stays 0 if no server answered.
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (const auto target = response.lock())
            *target = {true, static_cast<int>(status), std::move(body), ErrorText(status)};
        return true;
    }

private:
    template <class Value>
    bool Set(CURLoption option, Value value) {
        return curl_easy_setopt(handle, option, value) == CURLE_OK;
    }

    bool SetHeaders() {
        for (const auto& [name, value] : request.headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            // On failure the append returns null and leaves the old list as it was, so `headers`
            // still owns it and the destructor frees it.
            curl_slist* longer = IsOneLine(line) ? curl_slist_append(headers, line.c_str()) : nullptr;
            if (!longer)
                return false;
            headers = longer;
        }
        return Set(CURLOPT_HTTPHEADER, headers);
    }

    bool SetOptions() {
        if (request.body) {
            // Curl does not copy these bytes, so they must stay in `request`. The explicit size
            // lets the body contain zeros.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            Set(CURLOPT_POSTFIELDS, request.body->data());
        }
        // A redirect would carry the body, and any key among the headers, to a server that nobody chose.
        Set(CURLOPT_FOLLOWLOCATION, request.body || !request.headers.empty() ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, mostRedirects);
        // A request that began with https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        // Curl takes 0 as no time limit at all, so 0.0001 seconds, which rounds to 0, becomes 1
        // millisecond.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, RoundToInt(request.timeoutSeconds * 1000))));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise cancelling waits for a name lookup that is under way.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // The system's folder of certificates is read as needed, whereas its bundle takes several frames to parse.
        if (curl_version_info(CURLVERSION_NOW)->capath)
            Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        // Unlike with the options above, a failure of any of these refuses the request.
        return Set(CURLOPT_URL, request.url.c_str()) && Set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               Set(CURLOPT_SSL_VERIFYPEER, 1L) && Set(CURLOPT_SSL_VERIFYHOST, 2L) && Set(CURLOPT_PRIVATE, this) &&
               Set(CURLOPT_WRITEDATA, this) && Set(CURLOPT_WRITEFUNCTION, &Receive);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // With the default limit of 8388608 bytes, 16 more on top of 8388600 are refused before
        // they are stored.
        if (transfer.body.size() + count > transfer.request.largestAnswer) {
            transfer.refusal = "the answer is too large";
            // Taking fewer bytes than offered makes curl abort the transfer.
            return 0;
        }
        transfer.body.append(bytes, count);
        return count;
    }

    std::string ErrorText(long status) const {
        // Comes first, since curl would report an oversized answer merely as a write error.
        if (!refusal.empty())
            return refusal;
        if (result && *result != CURLE_OK)
            return curl_easy_strerror(*result);
        // The division is whole: 299 gives 2 and passes, while 301, as from a redirect that was
        // not followed, gives 3 and is an error.
        return status / 100 == 2 ? "" : fmt::format("the server answered with status {}", status);
    }

    CURLM* multi;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::weak_ptr<HttpResponse> response;

    std::string body;
    std::optional<CURLcode> result;
    /// Why we, and not the library, gave up.
    std::string refusal;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

std::shared_ptr<const HttpResponse> CurlHttp::Send(HttpRequest request) {
    if (!session)
        session = std::make_unique<Session>();
    auto response = std::make_shared<HttpResponse>();
    // A list builds the transfer in place and never moves it, which the pointers held by curl rely
    // on.
    transfers.emplace_back(session->multi, std::move(request), response);
    return response;
}

void CurlHttp::Step() {
    transfers.remove_if([](const Transfer& transfer) { return transfer.IsCancelled(); });
    // Also keeps `session` from being used before the first `Send` has made it.
    if (transfers.empty())
        return;

    int remaining = 0;
    curl_multi_perform(session->multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &remaining))
        if (message->msg == CURLMSG_DONE)
            Transfer::Of(message->easy_handle).End(message->data.result);
    for (auto transfer = transfers.begin(); transfer != transfers.end();)
        transfer = transfer->Deliver() ? transfers.erase(transfer) : std::next(transfer);
}

} // namespace vetora::device
