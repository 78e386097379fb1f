/*
 * Shares a fixed room among large bodies so that each can still be read whole. Shares are known by
 * their address, so one must stay in place until it is released.
 */
#include "desktop/services/body_room.h"

#include <algorithm>
#include <utility>

namespace desktop {

bool BodyRoom::mayTake(const Share& taker, std::size_t size) const {
    if (held_ + size > room_) return false;
    std::size_t free = room_ - held_ - size;
    struct Begun {
        std::size_t toCome, held;
    };
    std::vector<Begun> begun;
    begun.reserve(begun_.size() + 1);
    std::size_t most = 0;
    for (const Share* body : begun_) {
        const std::size_t taken = body == &taker ? size : 0;
        begun.push_back({body->length - body->held - taken, body->held + taken});
        most = std::max(most, begun.back().toCome);
    }
    if (taker.held == 0) {
        begun.push_back({taker.length - size, size});
        most = std::max(most, begun.back().toCome);
    }
    if (most <= free) return true;
    std::ranges::sort(begun, {}, &Begun::toCome);
    // With room 10, A holds 4 of 8 and B, also 8 long, asks for 2: 4 stay free, A finishes and
    // frees 8, enough for B's last 6. Were B to ask for 3, only 3 would stay free, too few for A's
    // 4, so B waits.
    for (const Begun& body : begun) {
        if (body.toCome > free) return false;
        free += body.held;
    }
    return true;
}

void BodyRoom::take(Share& share, std::size_t size) {
    if (share.held == 0) begun_.push_back(&share);
    held_ += size;
    share.held += size;
}

bool BodyRoom::release(Share& share) {
    if (share.held == 0) return false;
    std::erase(begun_, &share);
    held_ -= std::exchange(share.held, 0);
    return true;
}

}  // namespace desktop
