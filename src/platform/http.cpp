/*
 * Sends HTTP requests through a libcurl that is loaded at run time. Each send creates its own
 * transfer, sets it up from the request, blocks in easy_perform while callbacks collect the body
 * and watch for shutdown, and then copies status, headers and cookies out before the transfer is
 * freed. Transfers share just the loaded library and the atomic shutdown flag, besides any cookie
 * jar that their requests have in common. Failures come back as text in the response.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <strings.h>

#include <atomic>

#include "platform/log.h"

namespace platform {
namespace {

constexpr std::size_t maxBodySize = std::size_t{64} << 20;
constexpr long maxRedirects = 50;

/// libcurl and the thirty libraries that it brings (TLS, Kerberos, LDAP...) are loaded with the first request rather
/// than with the game, where they would hold back its first frame. They stay loaded to the end.
struct CurlLibrary {
    static constexpr const char* soname = "libcurl.so.4";

    // Members are initialised in the order they are declared, so the handle has to stand before
    // the pointers that are looked up through it. A null handle makes them all null.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);

    template <class Function>
    Function find(const char* name) const {
        return handle ? reinterpret_cast<Function>(dlsym(handle, name)) : nullptr;
    }

// The type of each pointer comes from the declaration in curl.h, and decltype does not evaluate
// its operand, so no link-time reference to the function arises.
#define CURL_FUNCTION(name) decltype(&::curl_##name) name = find<decltype(&::curl_##name)>("curl_" #name)
    CURL_FUNCTION(global_init);
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_getinfo);
    CURL_FUNCTION(easy_perform);
    CURL_FUNCTION(easy_strerror);
    CURL_FUNCTION(easy_nextheader);
    CURL_FUNCTION(slist_append);
    CURL_FUNCTION(slist_free_all);
#undef CURL_FUNCTION

    bool complete = false;

    CurlLibrary() {
        // The chain reaches global_init only when every pointer was found, so a library that lacks
        // one of them is not started.
        complete = global_init && easy_init && easy_cleanup && easy_setopt && easy_getinfo && easy_perform &&
                   easy_strerror && easy_nextheader && slist_append && slist_free_all &&
                   global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (complete) return;
        const char* why = dlerror();
        log(std::string("no network: cannot load ") + soname + ": " + (why ? why : "it cannot start"));
    }
};

/// Null when the library is missing: then every request fails, as with no network.
const CurlLibrary* curl() {
    // A local static is built once, even when several threads send the first request together, so
    // global_init runs once too. A failed load is remembered and not tried again.
    static const CurlLibrary library;
    return library.complete ? &library : nullptr;
}

struct EasyCleanup {
    void operator()(CURL* transfer) const { curl()->easy_cleanup(transfer); }
};
struct SlistFreeAll {
    void operator()(curl_slist* lines) const { curl()->slist_free_all(lines); }
};
using Transfer = std::unique_ptr<CURL, EasyCleanup>;
using Lines = std::unique_ptr<curl_slist, SlistFreeAll>;

bool sameName(std::string_view a, std::string_view b) {
    // A string_view need not end in a zero byte, so the sizes are compared first and then bound
    // the comparison.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes libcurl fail the transfer. A body of exactly 64
    // MiB (64 << 20 = 67,108,864 bytes) still passes; one byte more does not.
    if (body.size() + count > maxBodySize) return 0;
    body.append(bytes, count);
    return count;
}

int abortWhenSet(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Any nonzero result makes libcurl abort the transfer.
    return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

Lines headerLines(const HttpHeaders& headers) {
    curl_slist* lines = nullptr;
    bool hasContentType = false;
    for (const auto& [name, value] : headers) {
        hasContentType = hasContentType || sameName(name, "Content-Type");
        lines = curl()->slist_append(lines, (name + ": " + value).c_str());
    }
    // A name without a value keeps out the header that libcurl would add by itself.
    if (!hasContentType) lines = curl()->slist_append(lines, "Content-Type:");
    // With an Expect header, libcurl may hold a large body back until the server answers 100
    // Continue.
    lines = curl()->slist_append(lines, "Expect:");
    return Lines(lines);
}

// libcurl does not copy the bytes given as POSTFIELDS, so the request must live until easy_perform
// has returned. The option values are variadic arguments, so each needs the exact type that
// libcurl reads: 1L, not 1.
void describe(CURL* transfer, const HttpRequest& request) {
    curl()->easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl()->easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl()->easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Requests may run on several threads, where time-outs built on signals could disturb the
    // whole process.
    curl()->easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl()->easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl()->easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl()->easy_setopt(transfer, CURLOPT_MAXREDIRS, maxRedirects);
    if (request.method != "GET") {
        // The size is given because a body may contain zero bytes, where libcurl would otherwise
        // take it to end.
        curl()->easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl()->easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.c_str());
        // POSTFIELDS already makes the request a POST. For another method only the verb is
        // replaced, so a PUT carries its body in the same way.
        if (request.method != "POST") curl()->easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.cookies) {
        curl()->easy_setopt(transfer, CURLOPT_COOKIEFILE, "");  // switches cookies on
        for (const auto& line : request.cookies->lines) curl()->easy_setopt(transfer, CURLOPT_COOKIELIST, line.c_str());
    }
}

std::string versionOf(CURL* transfer) {
    long version = 0;
    curl()->easy_getinfo(transfer, CURLINFO_HTTP_VERSION, &version);
    switch (version) {
        case CURL_HTTP_VERSION_1_0: return "1.0";
        case CURL_HTTP_VERSION_2_0: return "2.0";
        case CURL_HTTP_VERSION_3: return "3.0";
        default: return "1.1";
    }
}

void readHead(CURL* transfer, HttpResponse& response) {
    long status = 0;
    curl()->easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.version = versionOf(transfer);
    // After redirects only the headers of the final answer are wanted: a 302 followed by a 200
    // yields those of the 200.
    constexpr int lastRequest = -1;
    for (curl_header* header = nullptr;
         (header = curl()->easy_nextheader(transfer, CURLH_HEADER, lastRequest, header));) {
        response.headers.emplace_back(header->name, header->value);
    }
}

// The transfer was started with the jar's lines, so libcurl's list holds the earlier cookies
// together with the new ones and can replace the jar whole.
void keepCookies(CURL* transfer, CookieJar& jar) {
    curl_slist* first = nullptr;
    curl()->easy_getinfo(transfer, CURLINFO_COOKIELIST, &first);
    // The list from getinfo belongs to the caller and has to be freed.
    const Lines owner(first);
    jar.lines.clear();
    for (const curl_slist* line = first; line; line = line->next) jar.lines.emplace_back(line->data);
}

class CurlHttp final : public Http {
public:
    HttpResponse send(const HttpRequest& request) override {
        if (!curl()) return {.error = "there is no network library"};
        const Transfer owner(curl()->easy_init());
        CURL* transfer = owner.get();
        if (!transfer || shutDown_) return {.error = "the request could not be started"};

        HttpResponse response;
        const Lines headers = headerLines(request.headers);
        describe(transfer, request);
        curl()->easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
        curl()->easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
        curl()->easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);
        curl()->easy_setopt(transfer, CURLOPT_XFERINFOFUNCTION, abortWhenSet);
        curl()->easy_setopt(transfer, CURLOPT_XFERINFODATA, &shutDown_);
        // libcurl calls the progress function only while progress is switched on; without this,
        // shutDown could not stop a running transfer.
        curl()->easy_setopt(transfer, CURLOPT_NOPROGRESS, 0L);
        // A status such as 404 is still an answer and goes on below. A failed transfer returns
        // here, which drops a partly received body and leaves the cookie jar as it was.
        if (const CURLcode result = curl()->easy_perform(transfer)) {
            return {.error = curl()->easy_strerror(result), .timedOut = result == CURLE_OPERATION_TIMEDOUT};
        }

        readHead(transfer, response);
        if (request.cookies) keepCookies(transfer, *request.cookies);
        return response;
    }

    void shutDown() override { shutDown_ = true; }

private:
    std::atomic<bool> shutDown_ = false;
};

}  // namespace

std::string HttpResponse::header(std::string_view name) const {
    for (const auto& [known, value] : headers) {
        // When a header came several times, its first value is returned.
        if (sameName(known, name)) return value;
    }
    return {};
}

std::unique_ptr<Http> makeCurlHttp() {
    return std::make_unique<CurlHttp>();
}

}  // namespace platform
