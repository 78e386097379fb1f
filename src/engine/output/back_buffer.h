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
    /// Whether the back buffer has the window's size, from one frame to the next.
    enum class Size {
        /// It had it already, and holds what was drawn on it.
        Kept,
        /// It has taken it now, and holds nothing that can be relied on.
        Taken,
        /// The window system's window has yet another size, as while the player drags its edge: nothing can be shown
        /// in parts until the window hears of it, and a frame is shown by a swap.
        Changing,
    };

    /// None where the window system cannot: a frame is then shown by a swap, after which the back buffer holds nothing
    /// that can be relied on.
    static std::unique_ptr<BackBufferCopy> of(SDL_Window* window, SDL_Renderer* renderer);
    virtual ~BackBufferCopy() = default;

    /// Makes the back buffer take the window's size, where it has not yet, before a frame is drawn on it. The driver
    /// keeps the back buffer's old size until the buffers are next swapped, and the window system refuses a copy from
    /// beyond it, which ends the game; so a window of a new size has them swapped once, which shows what the back
    /// buffer held for a moment.
    virtual Size takeWindowSize() = 0;
    /// Shows those areas of what was drawn, in the renderer's pixels, y down, within the size taken.
    virtual void show(std::span<const SDL_Rect> areas) = 0;
};

}  // namespace engine
