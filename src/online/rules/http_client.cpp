/*
 * Sends blocking requests through the device's HTTP layer and wraps what comes back. All the open
 * methods end in `send`, which builds the request, adds the client's cookies and turns transport
 * errors and error statuses into HttpError, so a result that is returned holds a response. The
 * redirect variants switch off the layer's own following and deal with a 302 themselves.
 * `postForm` builds on the POST variant with a new client, so no cookies carry over between forms.
 */
#include "online/rules/http_client.h"

#include <array>
#include <sstream>

#include "engine/core/strings.h"
#include "frame/rules/device.h"

namespace game::HttpClient {
namespace {

constexpr std::chrono::milliseconds timeout{3000};
constexpr int statusFound = 302;
constexpr int firstErrorStatus = 400;
constexpr int mostRedirects = 50;

// Other redirect statuses, such as 301 or 307, do not count here. The result must hold a response.
bool isRedirect(const ResultResponse& result) {
    return result.GetRawResponse()->status == statusFound;
}

}  // namespace

// `body_` is built from `m_response`, so the class must go on declaring `m_response` first:
// members are initialized in the order of declaration, whatever this list says.
ResultResponse::ResultResponse(std::string method, platform::HttpResponse response)
    : method_(std::move(method)),
      m_response(std::move(response)),
      body_(std::make_shared<std::istringstream>(m_response->body)) {}

// Both checks come before the read, so a wrong encoding does not use up the body. A second call
// gives an empty text, as the stream is then at its end.
std::string ResultResponse::GetContent(std::string_view encoding) {
    if (!m_response) throw HttpError("there is no response");
    if (encoding != "utf-8" && encoding != "UTF-8") throw HttpError(engine::cat("unknown encoding ", encoding));
    return engine::encodeUtf8(engine::decodeUtf8(*StreamtoBytes(GetResponseStream())));
}

std::optional<std::string> ResultResponse::StreamtoBytes(std::istream* stream) {
    if (!stream) return std::nullopt;
    std::string bytes;
    // The last read falls short and puts the stream in a failed state, so the loop goes by the
    // byte count: 2500 bytes come as 1024, 1024 and 452, and the next read gives 0.
    std::array<char, 1024> chunk{};
    while (stream->read(chunk.data(), chunk.size()).gcount() > 0) bytes.append(chunk.data(), stream->gcount());
    return bytes;
}

std::string ResultResponse::StatusCode() const {
    if (!m_response) return {};
    switch (m_response->status) {
        case 200: return "OK";
        case 201: return "Created";
        case 202: return "Accepted";
        case 204: return "NoContent";
        case 206: return "PartialContent";
        case 301: return "MovedPermanently";
        case 302: return "Found";
        case 303: return "SeeOther";
        case 304: return "NotModified";
        case 307: return "TemporaryRedirect";
        default: return std::to_string(m_response->status);
    }
}

bool HttpClients::SetCookieContainer(std::shared_ptr<platform::CookieJar> container) {
    if (!container) return false;
    cookies = std::move(container);
    return true;
}

ResultResponse HttpClients::OpenGetUrl(const std::string& url, const Dictionary& headers) {
    return send(ConnectionType::GET, url, headers, std::nullopt, true);
}

ResultResponse HttpClients::OpenPostUrl(const std::string& url, const Dictionary& headers,
                                        const std::optional<Dictionary>& data) {
    return send(ConnectionType::POST, url, headers, data, true);
}

// Without an `action` each 302 is followed; when `action` gives false, the caller gets the 302
// itself as the result.
ResultResponse HttpClients::OpenGetUrlRedirect(std::string url, Dictionary headers, const RedirectAction& action) {
    // The first request is not yet a redirect, so up to 51 are sent: 50 redirects may still lead
    // to an answer, but following a 51st ends in the error below.
    for (int redirects = 0; redirects <= mostRedirects; ++redirects) {
        ResultResponse result = send(ConnectionType::GET, url, headers, std::nullopt, false);
        if (!isRedirect(result) || (action && !action(result))) return result;
        url = result.GetRawResponse()->header("Location");
        // The user agent and the cookies still go to the next address, because `send` adds them
        // itself.
        headers.clear();
    }
    throw HttpError("too many redirects");
}

ResultResponse HttpClients::OpenPostUrlRedirect(const std::string& url, const Dictionary& headers,
                                                const std::optional<Dictionary>& data, const RedirectAction& action) {
    ResultResponse result = send(ConnectionType::POST, url, headers, data, false);
    // What `action` gives back is ignored. If it reads the body, the caller finds the stream used
    // up.
    if (isRedirect(result) && action) action(result);
    return result;
}

void HttpClients::FillHeaders(platform::HttpRequest& request, const Dictionary& headers) {
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
}

// Entries a=1 and b=2 give "{a:1;b:2;}" and an empty dictionary gives "{}", while no dictionary at
// all becomes an empty body in `send`.
std::optional<std::string> HttpClients::DictToBytes(const std::optional<Dictionary>& dic) {
    if (!dic) return std::nullopt;
    std::string body = "{";
    for (const auto& [key, value] : *dic) body += engine::cat(key, ':', value, ';');
    return body + '}';
}

ResultResponse HttpClients::send(const char* method, const std::string& url, const Dictionary& headers,
                                 const std::optional<Dictionary>& data, bool followRedirects) const {
    platform::HttpRequest request{.url = url,
                                  .method = method,
                                  .headers = {{"Connection", "keep-alive"}},
                                  .body = DictToBytes(data).value_or(""),
                                  .timeout = timeout,
                                  .followRedirects = followRedirects,
                                  .cookies = cookies};
    if (!UserAgent.empty()) request.headers.emplace_back("User-Agent", UserAgent);
    FillHeaders(request, headers);

    platform::HttpResponse response = device().http->send(request);
    // The transport error is tested first, so its text wins over any status. After that, 399 still
    // passes and 400 throws.
    if (!response.error.empty()) throw HttpError(response.error);
    if (response.status >= firstErrorStatus) throw HttpError(engine::cat("status ", response.status));
    return {method, std::move(response)};
}

std::string postForm(const std::string& url, const Dictionary& entries) {
    // A form carries a gift code, an order or a player's id, for its own server alone; sent on, it might also come back
    // as a GET of some other page, read as that server's answer. So a redirect is not followed, and is no answer.
    ResultResponse result = HttpClients().OpenPostUrlRedirect(url, {}, entries, {});
    if (const int status = result.GetRawResponse()->status; status < 200 || status >= 300) {
        throw HttpError(engine::cat("status ", status));
    }
    return result.GetContent("utf-8");
}

}  // namespace game::HttpClient
