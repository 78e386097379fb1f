#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/http.h"

/// The blocking client of the parameter server and the partner's payment server.
namespace game::HttpClient {

/// Entries in the order in which they are sent.
using Dictionary = platform::HttpHeaders;

/// No answer came, or one with an error status.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An answer, or none. Without one the texts are empty and the pointers null, and only `GetContent` throws.
class ResultResponse {
public:
    ResultResponse() = default;
    ResultResponse(std::string method, platform::HttpResponse response);

    /// The body can be read once, through this or through `GetContent`.
    std::istream* GetResponseStream() { return body_.get(); }
    /// The only encoding that the servers speak is "utf-8".
    std::string GetContent(std::string_view encoding);
    static std::optional<std::string> StreamtoBytes(std::istream* stream);

    std::string ProtocolVersion() const { return m_response ? m_response->version : ""; }
    const std::string& Method() const { return method_; }
    /// The status by name, such as "OK" or "Found".
    std::string StatusCode() const;
    const Dictionary* Headers() const { return m_response ? &m_response->headers : nullptr; }
    std::string getResponseEncoding() const { return m_response ? m_response->header("Content-Encoding") : ""; }
    const platform::HttpResponse* GetRawResponse() const { return m_response ? &*m_response : nullptr; }

private:
    std::string method_;
    std::optional<platform::HttpResponse> m_response;
    std::shared_ptr<std::istream> body_;
};

/// Every request blocks for up to three seconds, and throws HttpError when it fails.
class HttpClients {
public:
    struct ConnectionType {
        static constexpr const char* GET = "GET";
        static constexpr const char* POST = "POST";
    };
    /// Says whether to follow a redirect.
    using RedirectAction = std::function<bool(ResultResponse&)>;

    std::string UserAgent;

    std::shared_ptr<platform::CookieJar> GetCookieContainer() const { return cookies; }
    /// Refuses a null container.
    bool SetCookieContainer(std::shared_ptr<platform::CookieJar> container);

    ResultResponse OpenGetUrl(const std::string& url, const Dictionary& headers = {});
    ResultResponse OpenPostUrl(const std::string& url, const Dictionary& headers,
                               const std::optional<Dictionary>& data);
    /// Follows only status 302, and sends `headers` only to the first address.
    ResultResponse OpenGetUrlRedirect(std::string url, Dictionary headers, const RedirectAction& action);
    /// Tells `action` of a 302, but never follows it.
    ResultResponse OpenPostUrlRedirect(const std::string& url, const Dictionary& headers,
                                       const std::optional<Dictionary>& data, const RedirectAction& action);

    static void FillHeaders(platform::HttpRequest& request, const Dictionary& headers);
    /// "{key:value;key:value;}". Nothing is escaped: that is what the servers read.
    static std::optional<std::string> DictToBytes(const std::optional<Dictionary>& dic);

private:
    ResultResponse send(const char* method, const std::string& url, const Dictionary& headers,
                        const std::optional<Dictionary>& data, bool followRedirects) const;

    std::shared_ptr<platform::CookieJar> cookies = std::make_shared<platform::CookieJar>();
};

/// Posts the entries with a new client and gives the answer's text. Throws HttpError unless the status is a success:
/// a redirect is not followed, and counts as a failure.
std::string postForm(const std::string& url, const Dictionary& entries);

}  // namespace game::HttpClient
