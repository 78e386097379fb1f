#pragma once

#include <SDL.h>

#include "engine/core/geometry.h"

namespace engine {

class World;

/// A window's pointer, key and text events as the world's input, in the canvas's units, which are not the window's
/// points on a dense screen; and the input method, kept on and beside the field that has the focus.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window) : window_(window) {}

    /// Hands the event to the world's input; false for one that is not input.
    bool handle(World& world, const SDL_Event& event) const;
    /// Keeps the input method on, and beside the field, exactly while one has the focus.
    void followTextFocus(const World& world) const;

private:
    Vec2 canvasUnitsPerPoint(const World& world) const;
    Vec2 onCanvas(const World& world, int x, int y) const;

    SDL_Window* window_;
};

}  // namespace engine
