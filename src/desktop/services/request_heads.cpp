/*
 * Examines a request's head through the HTTP library's own view of it. `targetLength` has to run
 * on the target before the library decodes it in place, because `headHoldsNul` later needs that
 * original length to tell where the target ended. When the head leaves a question open, the
 * answers lean towards refusal: no length, or a NUL held.
 */
#include "desktop/services/request_heads.h"

#include <microhttpd.h>
#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace desktop {

std::optional<std::size_t> clearLength(MHD_Connection* connection) {
    struct Lengths {
        const char* first = nullptr;
        bool differ = false;
    } lengths;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* found, MHD_ValueKind, const char* name, const char* value) {
            // The library takes a plain function pointer, so the lambda captures nothing and
            // reaches its state through `found`.
            auto& lengths = *static_cast<Lengths*>(found);
            if (::strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) != 0) return MHD_YES;
            // Compared as text, so 12 and 012 differ here.
            if (lengths.first && std::strcmp(lengths.first, value) != 0) lengths.differ = true;
            if (!lengths.first) lengths.first = value;
            return MHD_YES;
        },
        &lengths);
    if (!lengths.first || lengths.differ) return std::nullopt;
    const std::string_view digits = lengths.first;
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::size_t length = 0;
    // Digits beyond any size are a length too large.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), length).ec != std::errc()) {
        return std::numeric_limits<std::size_t>::max();
    }
    return length;
}

std::optional<std::size_t> targetLength(const char* target) {
    if (std::strstr(target, "%00")) return std::nullopt;
    return std::strlen(target);
}

bool headHoldsNul(MHD_Connection* connection, const char* method, const char* path, const char* version,
                  std::optional<std::size_t> target) {
    // For the target `/a`, the space at `path + 2` separates it from a version at `path + 3`. A
    // version further on means that bytes were passed over.
    if (!target || path + *target + 1 != version) return true;
    struct Header {
        const char* name;
        const char* valueEnd;
    };
    std::vector<Header> headers;
    MHD_get_connection_values_n(
        connection, MHD_HEADER_KIND,
        [](void* found, MHD_ValueKind, const char* name, std::size_t, const char* value, std::size_t size) {
            static_cast<std::vector<Header>*>(found)->push_back({name, value + size});
            return MHD_YES;
        },
        &headers);
    const auto* head = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    // Without the head's size the last gap has no end to measure to.
    if (!head) return true;
    const char* headEnd = method + head->header_size;
    const auto inHead = [&](const char* at) { return at >= method && at <= headEnd; };
    for (std::size_t index = 0; index < headers.size(); ++index) {
        const char* from = headers[index].valueEnd;
        const char* to = index + 1 < headers.size() ? headers[index + 1].name : headEnd;
        // Each gap runs from a value's end to the next name, or to the head's end after the last,
        // and may hold only the NULs written over line ends. Pointers outside the head or out of
        // order bound no gap, so they are ruled out before the bytes are read.
        if (!inHead(from) || !inHead(to) || to < from ||
            std::any_of(from, to, [](char byte) { return byte != '\0'; })) {
            return true;
        }
    }
    return false;
}

}  // namespace desktop
