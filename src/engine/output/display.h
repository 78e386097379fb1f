#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class World;
struct DrawList;

/// A window that shows a world and feeds it the mouse and the keyboard; or, off screen, only a place to draw.
/// The assets of every world it draws must outlive it.
class Display {
public:
    struct Options {
        std::string title;
        /// In pixels. A window that would not fit the desktop is made smaller; one off screen is as asked.
        Vec2 size{canvasWidth, canvasHeight};
        /// Needs no screen.
        bool offscreen = false;
    };

    /// What the last frame shown cost the driver, in pixels: those repainted, and those that its quads drew over them,
    /// blending with what was under them or replacing it. A quad counts the pixels of its bounds.
    struct Drawn {
        double repainted = 0;
        double blended = 0;
        double replaced = 0;
    };

    /// Throws `std::runtime_error` when there is no display.
    explicit Display(const Options& options);
    ~Display();

    /// Hands the waiting events to the world: size, pointer, keys, text, focus and minimising.
    /// False once the player has closed the window.
    bool pump(World& world);
    /// Sleeps until an event is waiting, or for at most that long.
    void waitForEvent(double seconds);
    /// Minimised or hidden: nothing of it is on screen.
    bool minimised() const;
    void hide();
    void setIcon(const std::string& pngFile);

    /// Shows the world's frame, repainting only what changed since the last. False when nothing did: then nothing
    /// is drawn, and the window goes on showing the last frame.
    bool present(World& world);
    /// What the last `present` left on screen, as the bytes of a PNG file.
    std::string shownPng();
    /// How many of the pictures in the last frame presented were not ready, and were drawn in a smaller size, so less
    /// sharp, or not at all.
    int picturesMissing() const;
    Drawn drawn() const;
    /// Takes a frame recorded ahead, for example while the window opened. Until the world takes its next step, that
    /// frame is what `present` draws, recorded afresh only if the screen's size has changed since.
    void holdFrame(DrawList recorded);
    /// Whether the frame held is the world's current one, which needs no step before it is presented.
    bool holdsFrameOf(World& world) const;
    /// The name of the renderer that SDL picked: "opengl", "opengles2", "software" or another.
    std::string renderer() const;
    /// Draws the world at its own screen size and gives the bytes of a PNG file.
    std::string capturePng(World& world);

    static void setClipboard(const std::string& text);
    /// Opens an address in the player's browser.
    static bool openUrl(const std::string& url);

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

}  // namespace engine
