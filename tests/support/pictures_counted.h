#pragma once

#include <cstdint>

#include "engine/output/painter.h"
#include "engine/scene/world.h"

namespace engine {

/// Counts the pictures asked for ahead as a window does after each frame that it draws: with a window, some are still
/// being read until `ready` seconds after it begins, and then all are ready; with none, nothing is counted or waited
/// for. It begins from the window's last count, of a frame drawn before, which had every picture ready.
class PicturesCounted {
public:
    PicturesCounted(World& world, bool window, double ready)
        : world_(world), window_(window), ready_(ready), begun_(world.time().real) {
        PicturesAhead& ahead = world_.state<PicturesAhead>();
        ahead.served = window;
        ahead.waiting = 0;
        ahead.counted = world_.time().frame;
    }

    /// After a frame drawn.
    void count() {
        if (!window_) return;
        PicturesAhead& ahead = world_.state<PicturesAhead>();
        ahead.counted = world_.time().frame;
        ahead.waiting = world_.time().real - begun_ >= ready_ ? 0 : 3;
    }

private:
    World& world_;
    bool window_;
    double ready_;
    double begun_;
};

}  // namespace engine
