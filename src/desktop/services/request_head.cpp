/*
 * Finds where a request's head ends in the bytes received so far, and works out from its headers
 * how long a body follows. `readHead` and `RequestHead::header` both walk the header lines through
 * `eachHeader`, whose callback can end the walk early. Texts are handed out as views into the
 * caller's buffer, so they last no longer than it does.
 */
#include "desktop/services/request_head.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <system_error>

namespace desktop {
namespace {

constexpr std::size_t nowhere = std::string_view::npos;

bool sameName(std::string_view a, std::string_view b) {
    // Views carry no terminator, so the sizes must match before as many bytes are read from both.
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == nowhere) return {};
    // Some character is not blank here, so the search from the end finds one too.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Calls `line` with the name and the trimmed value of each header line, and where the line lies, until it says stop.
template <class Line>
void eachHeader(std::string_view head, Line line) {
    const std::size_t firstEnd = head.find("\r\n");
    if (firstEnd == nowhere) return;
    for (std::size_t start = firstEnd + 2; start < head.size();) {
        const std::size_t end = head.find("\r\n", start);
        // The blank line has its line end right at `start`, and ends the walk.
        if (end == nowhere || end == start) return;
        const std::string_view text = head.substr(start, end - start);
        const std::size_t colon = text.find(':');
        const std::string_view name = text.substr(0, colon);
        // Without a colon the whole line is the name, and the value is empty.
        const std::string_view value = colon == nowhere ? "" : trimmed(text.substr(colon + 1));
        // The place given takes in the line's own `\r\n`, so it spans the line entirely.
        if (!line(name, value, start, end + 2)) return;
        start = end + 2;
    }
}

}  // namespace

RequestHead::RequestLine RequestHead::requestLine() const {
    const std::string_view line = head_.substr(0, head_.find("\r\n"));
    const std::size_t first = line.find(' ');
    const std::size_t second = first == nowhere ? nowhere : line.find(' ', first + 1);
    // In `GET /a HTTP/1.1` the spaces are at 3 and 6, so the target is the 2 bytes from 4. A third
    // space, an empty method or an empty target leaves both parts empty.
    if (second == nowhere || line.find(' ', second + 1) != nowhere || first == 0 || second == first + 1) return {};
    const std::string_view version = line.substr(second + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return {};
    return {.method = line.substr(0, first), .target = line.substr(first + 1, second - first - 1)};
}

std::string_view RequestHead::path() const {
    const std::string_view target = requestLine().target;
    return target.substr(0, target.find('?'));
}

std::optional<RequestHead::Value> RequestHead::header(std::string_view name) const {
    std::optional<Value> found;
    eachHeader(head_, [&](std::string_view given, std::string_view value, std::size_t, std::size_t) {
        if (!sameName(given, name)) return true;
        if (found) {
            // The text stays that of the first one; further repeats would change nothing, so the
            // walk stops.
            found->unclear = true;
            return false;
        }
        // The cast keeps bytes from 0x80 up, negative where `char` is signed, from passing for
        // control characters.
        const bool plain = std::ranges::none_of(
            value, [](char c) { return c == '%' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
        found = Value{.text = value, .unclear = !plain};
        return true;
    });
    return found;
}

HeadReading readHead(std::string_view received, std::size_t largestBody, std::size_t searched) {
    HeadReading read;
    // The blank line may have come in two pieces: with 100 bytes searched, the last three may be
    // `\r\n\r`, so the search resumes at 97.
    const std::size_t end = received.find("\r\n\r\n", searched > 3 ? searched - 3 : 0);
    if (end == nowhere || end + 4 > largestHead) {
        // Until more than `largestHead` bytes are in, a missing end only means that the head is
        // still coming.
        if (received.size() > largestHead) read.outcome = HeadReading::Outcome::HeadTooLarge;
        return read;
    }
    read.headLength = end + 4;

    std::optional<std::size_t> length;
    bool unclear = false;
    bool coded = false;
    std::optional<std::pair<std::size_t, std::size_t>> expectLine;
    eachHeader(received.substr(0, read.headLength), [&](std::string_view name, std::string_view value, std::size_t from,
                                                        std::size_t to) {
        if (sameName(name, "Content-Length")) {
            std::size_t given = 0;
            const std::errc error = std::from_chars(value.data(), value.data() + value.size(), given).ec;
            const bool digits =
                !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
            // More digits than a size holds: a body larger than any that is taken.
            if (digits && error == std::errc::result_out_of_range) given = nowhere;
            // `from_chars` stops at the first other character and reports no error, so `12a` would
            // pass as 12 without the check of digits. Repeated lengths are compared as numbers: 12
            // and 012 agree.
            unclear = unclear || !digits || (error != std::errc() && given != nowhere) || (length && *length != given);
            length = given;
        } else if (sameName(name, "Transfer-Encoding")) {
            coded = true;
        } else if (sameName(name, "Expect") && sameName(value, "100-continue")) {
            expectLine = {from, to};
        }
        return true;
    });
    // Comes before the checks of the length, so a coded body reads as `Read` with length 0
    // whatever `Content-Length` says.
    if (coded) {
        // The server refuses a coded body from the head alone.
        read.outcome = HeadReading::Outcome::Read;
        return read;
    }
    if (unclear) {
        read.outcome = HeadReading::Outcome::LengthUnclear;
    } else if (length && *length > largestBody) {
        read.outcome = HeadReading::Outcome::BodyTooLarge;
    } else {
        read.outcome = HeadReading::Outcome::Read;
        read.bodyLength = length.value_or(0);
        if (length) read.expectLine = expectLine;
    }
    return read;
}

}  // namespace desktop
