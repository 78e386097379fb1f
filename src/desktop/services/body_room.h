// Room for the large bodies that the services read at once, over every connection.

#pragma once

#include <cstddef>
#include <vector>

namespace desktop {

/// A large body takes room as its bytes come, as long as every large body being read can still be read whole, one
/// after another, each with the room that those before it give back; and waits unread while it cannot. Taken in part,
/// body by body, the room could run out with none of them whole, each waiting for room that only the end of another
/// gives back.
class BodyRoom {
public:
    /// One body's part of the room.
    struct Share {
        /// The body's whole length.
        std::size_t length = 0;
        std::size_t held = 0;
    };

    explicit BodyRoom(std::size_t room) : room_(room) {}

    /// Whether the room holds `size` more bytes of that body, and every body begun can still be read whole with what is
    /// left of it, one after another, the one with the least to come first.
    bool mayTake(const Share& taker, std::size_t size) const;
    /// Takes `size` more bytes for that body, which `mayTake` allowed.
    void take(Share& share, std::size_t size);
    /// Gives back what the body holds, if any. Whether it held some.
    bool release(Share& share);

private:
    std::size_t room_;
    std::size_t held_ = 0;
    /// The bodies that hold some of the room.
    std::vector<const Share*> begun_;
};

}  // namespace desktop
