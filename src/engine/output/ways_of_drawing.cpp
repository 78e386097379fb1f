#include "engine/output/ways_of_drawing.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
namespace {

constexpr std::array blends{SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
/// Plain colour, then each of the pictures, in each blend.
constexpr int ways = 5 * blends.size();

/// The speck's pixels on the renderer's target.
constexpr SDL_Rect speckPixels{
    static_cast<int>(WaysOfDrawing::speck.min.x), static_cast<int>(WaysOfDrawing::speck.min.y),
    static_cast<int>(WaysOfDrawing::speck.width()), static_cast<int>(WaysOfDrawing::speck.height())};

}  // namespace

void TextureRelease::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

OwnedTexture newCanvas(SDL_Renderer* renderer, int width, int height) {
    OwnedTexture canvas(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (canvas) {
        SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeNearest);
    }
    return canvas;
}

bool texturesUpsideDown(SDL_Renderer* renderer) {
    // OpenGL counts the rows of the window from the bottom, and SDL's drivers for it turn the window the right way up
    // but draw on a texture as its rows lie in memory, from the top.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string_view name = info.name;
    return name == "opengl" || name == "opengles2";
}

void copyCanvas(SDL_Renderer* renderer, SDL_Texture* canvas, const SDL_Rect* to) {
    SDL_RenderCopyEx(renderer, canvas, nullptr, to, 0, nullptr,
                     texturesUpsideDown(renderer) ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

WaysOfDrawing::WaysOfDrawing(SDL_Renderer* renderer, bool onCanvas) : renderer_(renderer) {
    constexpr std::array<SDL_Point, 4> sizes{{{4, 4}, {4, 3}, {3, 4}, {3, 3}}};
    const std::array<std::uint8_t, 4 * 4 * 4> pixels{};
    for (const SDL_Point size : sizes) {
        pictures_.emplace_back(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        // The driver's code differs with what it draws on, and with the sides of a canvas that it copies.
        if (onCanvas) canvases_.push_back(newCanvas(renderer, size.x, size.y));
        if (!pictures_.back()) continue;
        SDL_UpdateTexture(pictures_.back().get(), nullptr, pixels.data(), 4 * size.x);
        // As every picture is drawn.
        SDL_SetTextureScaleMode(pictures_.back().get(), SDL_ScaleModeLinear);
    }
}

bool WaysOfDrawing::allMet() const {
    return next_ == ways;
}

void WaysOfDrawing::meetNext() {
    const int way = next_++;
    const SDL_BlendMode blend = blends[way % blends.size()];
    const bool plain = way < std::ssize(blends);
    SDL_Texture* picture = plain ? nullptr : pictures_[way / blends.size() - 1].get();
    if (!plain && !picture) return;
    picture ? SDL_SetTextureBlendMode(picture, blend) : SDL_SetRenderDrawBlendMode(renderer_, blend);
    draw(picture);
    SDL_Texture* canvas = canvases_.empty() ? nullptr : canvases_[way % canvases_.size()].get();
    if (canvas && SDL_SetRenderTarget(renderer_, canvas) == 0) {
        draw(picture);
        SDL_SetRenderTarget(renderer_, nullptr);
        copyCanvas(renderer_, canvas, &speckPixels);
        SDL_RenderFlush(renderer_);
    }
}

void WaysOfDrawing::draw(SDL_Texture* picture) {
    // As a frame draws, clipped, in quads of two triangles with a colour and a place on the picture at each corner.
    SDL_RenderSetClipRect(renderer_, &speckPixels);
    constexpr std::array<float, 8> corners{0, 0, 4, 0, 4, 4, 0, 4};
    constexpr std::array<float, 8> places{0, 0, 1, 0, 1, 1, 0, 1};
    constexpr std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
    const std::array<SDL_Color, 4> colors{};
    SDL_RenderGeometryRaw(renderer_, picture, corners.data(), 2 * sizeof(float), colors.data(), sizeof(SDL_Color),
                          places.data(), 2 * sizeof(float), 4, triangles.data(), 6, sizeof(int));
    // The driver meets the way when it draws, which must be before the picture goes.
    SDL_RenderFlush(renderer_);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
