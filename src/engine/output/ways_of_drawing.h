#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct TextureRelease {
    void operator()(SDL_Texture* texture) const;
};
using OwnedTexture = std::unique_ptr<SDL_Texture, TextureRelease>;

/// A texture to draw frames on, and to copy to the window pixel for pixel; none if the driver cannot make one.
OwnedTexture newCanvas(SDL_Renderer* renderer, int width, int height);

/// Whether the driver counts the rows of a texture that it draws on from the other end than the window's. An edge that
/// falls exactly on the centres of a row of pixels fills the row on one side of it in the window, and the row on the
/// other side in such a texture; so a frame is painted on a texture upside down, to fill the rows that the window
/// would, and its pixels are read and copied from there the other way up.
bool texturesUpsideDown(SDL_Renderer* renderer);

/// Copies a canvas painted as a frame is to that part of the window, or to all of it.
void copyCanvas(SDL_Renderer* renderer, SDL_Texture* canvas, const SDL_Rect* to);

/// The ways that a frame can draw: in plain colour or from a picture each of whose sides may or may not be a power of
/// two, replacing, blending or adding, on the window or on a canvas, which is then copied to the window. A graphics
/// driver may make its code for each way the first time it meets it, or read that from a cache on disk, on the caller's
/// thread, which can hold a frame of play for long. A window meets them one a frame as it starts, each by drawing a
/// speck in the corner of the screen, which the frame paints over, and where frames are drawn on a canvas, on a canvas
/// of its own too, which it copies to the speck.
class WaysOfDrawing {
public:
    static constexpr Rect speck{{0, 0}, {4, 4}};

    WaysOfDrawing(SDL_Renderer* renderer, bool onCanvas);

    bool allMet() const;
    /// Draws the speck in the next way on the window, and on one of its own canvases if it has them, which it then
    /// copies to the window as frames are.
    void meetNext();

private:
    /// Draws the speck on the renderer's target, and leaves no clip.
    void draw(SDL_Texture* picture);

    SDL_Renderer* renderer_;
    std::vector<OwnedTexture> pictures_;
    std::vector<OwnedTexture> canvases_;
    int next_ = 0;
};

}  // namespace engine
