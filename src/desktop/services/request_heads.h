// What the services read of a request's head beyond what the HTTP library hands over: a length given clearly, and a
// head that holds a NUL, after which the library reads nothing.

#pragma once

#include <cstddef>
#include <optional>

struct MHD_Connection;

namespace desktop {

/// The body's length, where the head gives it in digits alone, and where it gives it more than once, the same each
/// time; none otherwise. The library takes the first of several, and which bytes are the body is then anyone's guess.
std::optional<std::size_t> clearLength(MHD_Connection* connection);

/// A request's target as it came, before the library decodes it: its length, or none where it escapes a NUL.
std::optional<std::size_t> targetLength(const char* target);

/// Whether the head held a NUL. The library takes one for the end of the path or of a header's value and passes over
/// the rest, so that `/backend/save%00x` would save, or a key with a NUL and more after it be taken. It reads the head
/// where it came, writing NULs for the line ends, each header's colon and the space before the version, and decodes
/// the path where it stands; so what it passed over shows between where what it read ends and where the next part
/// begins. A header folded onto a second line, which the library misreads, shows so too.
bool headHoldsNul(MHD_Connection* connection, const char* method, const char* path, const char* version,
                  std::optional<std::size_t> target);

}  // namespace desktop
