#pragma once

#include <memory>
#include <span>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// Shows parts of a window's back buffer, where the window system can copy them to the screen without swapping the
/// buffers. The back buffer then keeps what was drawn on it from one frame to the next, so that a frame repaints
/// only what changed, and shows only that.
class BackBufferCopy {
public:
    /// None where the window system cannot: a frame is then shown by a swap, after which the back buffer holds nothing
    /// that can be relied on.
    static std::unique_ptr<BackBufferCopy> of(SDL_Window* window, SDL_Renderer* renderer);
    virtual ~BackBufferCopy() = default;

    /// Shows those areas of what was drawn, in the renderer's pixels, y down.
    virtual void show(std::span<const SDL_Rect> areas) = 0;
};

}  // namespace engine
