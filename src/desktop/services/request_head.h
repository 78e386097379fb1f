#pragma once

// Private to the local services: a request's head as the listener reads it, before any worker sees the request.

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace desktop {

/// A request line and headers; the game's are a few hundred bytes.
inline constexpr std::size_t largestHead = std::size_t{64} << 10;

/// A whole head, from its request line to the blank line that ends it. It views the bytes that it is given.
class RequestHead {
public:
    explicit RequestHead(std::string_view head) : head_(head) {}

    /// Empty unless the request line is three parts apart by single spaces, the last `HTTP/1.0` or `HTTP/1.1`.
    std::string_view method() const { return requestLine().method; }
    /// The target up to its query; empty when the request line is not clear.
    std::string_view path() const;
    /// The value of a header given once, trimmed; none when it is not there. A header given more than once, or whose
    /// value holds a control character or an escape, counts as unclear.
    struct Value {
        std::string_view text;
        bool unclear = false;
    };
    std::optional<Value> header(std::string_view name) const;

private:
    struct RequestLine {
        std::string_view method;
        std::string_view target;
    };
    RequestLine requestLine() const;

    std::string_view head_;
};

/// What has come of a request so far tells.
struct HeadReading {
    enum class Outcome {
        /// The head has not ended yet.
        Coming,
        /// The head has come whole, with a length that can be taken.
        Read,
        /// No end within `largestHead` bytes.
        HeadTooLarge,
        /// A length above the largest body.
        BodyTooLarge,
        /// A length that is not digits alone, or two lengths that differ: which bytes are the body is anyone's guess.
        LengthUnclear,
    };
    Outcome outcome = Outcome::Coming;
    /// The head's length with its blank line, once read.
    std::size_t headLength = 0;
    /// What the head gives; 0 when it gives no length or codes the body, where the server decides from the head alone.
    std::size_t bodyLength = 0;
    /// Where the line that asks for a go-ahead before the body lies, if there is one and a body follows.
    std::optional<std::pair<std::size_t, std::size_t>> expectLine;
};

/// Reads the head at the start of `received`. `searched` is how far an earlier reading of the same bytes looked for
/// the head's end without finding it, so that each byte is looked at about once.
HeadReading readHead(std::string_view received, std::size_t largestBody, std::size_t searched = 0);

}  // namespace desktop
