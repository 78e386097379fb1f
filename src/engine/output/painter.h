#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/assets.h"
#include "engine/output/fonts.h"

namespace engine {

class World;

/// The smallest size that a sprite is drawn from: an eighth of its own.
inline constexpr int mostReductions = 6;

/// A sprite in one of its forms, a page of glyphs, or neither for plain colour.
struct TextureKey {
    const SpriteInfo* sprite = nullptr;
    /// The size that the sprite is drawn from, as a level of `reducedSide`: about the size it is shown at, so that it
    /// stays smooth when shown small, and takes no more memory than it needs.
    int reduction = 0;
    bool grey = false;
    int glyphPage = -1;

    auto operator<=>(const TextureKey&) const = default;
};

/// One frame as quads in screen pixels, y down. It names no graphics library.
struct DrawList {
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };
    struct Batch {
        TextureKey texture;
        Rect clip;
        bool additive = false;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// The whole screen. An opaque fill that covers it drops what was drawn before, which nobody could see, and
    /// becomes the colour that the frame starts from.
    Rect screen;
    std::array<std::uint8_t, 4> background{0, 0, 0, 255};
    /// The world's frame that it shows.
    std::int64_t frame = 0;
    /// Pictures that the frame does not draw but that the world will show soon, to be made ready meanwhile.
    std::vector<TextureKey> ahead;
    /// Whether what an opaque fill of the whole screen hides goes to `ahead`.
    bool keepsCovered = false;

    /// Replaces the list's content with the world as it stands.
    void record(World& world);
};

/// The frame last recorded to be drawn; -1 in a world that draws nothing. What it left out, as a figure in a row
/// scrolled out of sight, need not keep up its looks until it comes back.
struct Recorded {
    std::int64_t frame = -1;
};

/// The pictures that a window makes ready before they are seen: while `underCover` is set, those that lie under an
/// opaque fill of the whole screen, as a new scene does under a loading screen. A world with no window, or one that
/// only captures pictures, has nothing made ready and nothing to wait for.
struct PicturesAhead {
    bool underCover = false;
    /// Set by a window each frame that it draws.
    bool served = false;
    /// How many of them were not ready to draw in the last frame drawn; -1 until a window has counted them.
    int waiting = -1;
    /// The world's frame that `waiting` was counted in.
    std::int64_t counted = -1;

    /// Whether a window is still making ready what was asked for.
    bool pending() const { return served && waiting != 0; }
};

/// Adds one node's quads to a draw list. Rectangles are in the node's own space.
class Painter {
public:
    /// `atRest`: the node's space to the screen where it comes to rest, while it is scaled on its way; pictures and
    /// glyphs are chosen for its size there, up to twice the size shown, and asked for there ahead if `comesToRest`,
    /// rather than having come from there. Of `alpha` 0, for a node being prepared, it draws nothing and asks for the
    /// pictures that it would draw ahead.
    Painter(DrawList& list, const Transform& toScreen, Rect screenClip, Rect nodeRect, float alpha, bool grey,
            std::optional<Transform> atRest = {}, bool comesToRest = true)
        : list_(list),
          toScreen_(toScreen),
          atRest_(atRest.value_or(toScreen)),
          clip_(screenClip),
          aheadClip_(screenClip),
          rect_(nodeRect),
          alpha_(alpha),
          grey_(grey),
          comesToRest_(comesToRest) {}

    Rect rect() const { return rect_; }
    /// Screen pixels to a unit of the node's space.
    float pixelScale() const;
    /// The same where the node comes to rest, though at most twice that shown: the scale that its pictures and glyphs
    /// are chosen for.
    float sizingScale() const;
    /// False when nothing within the area can be seen.
    bool sees(Rect area) const { return !toScreen_.bounds(area).intersect(clip_).empty(); }
    /// A painter for a space inside this one; `innerAtRest` where that space comes to rest, if it is on its way.
    Painter within(const Transform& inner) const { return within(inner, inner); }
    Painter within(const Transform& inner, const Transform& innerAtRest) const {
        Painter inside{list_, toScreen_ * inner, clip_, rect_, alpha_, grey_, atRest_ * innerAtRest, comesToRest_};
        inside.aheadClip_ = aheadClip_;
        return inside;
    }
    /// Beyond the clip but within `screenArea`, pictures are asked for ahead rather than drawn, as what a list is
    /// about to bring into sight.
    void asksAheadWithin(Rect screenArea) { aheadClip_ = screenArea; }

    void fill(Rect area, Color color, bool additive = false) const;
    /// `part` is the piece of the sprite to show, as fractions from its bottom left.
    void sprite(Sprite sprite, Rect area, Color color, bool additive = false, Rect part = {{0, 0}, {1, 1}}) const;
    /// Draws nothing, but asks for the picture as `sprite` would draw it, to be made ready for a coming frame.
    void ahead(Sprite sprite, Rect area, Rect part = {{0, 0}, {1, 1}}) const;
    /// Stretches the sprite's middle; its border is drawn at `borderScale` times its own size.
    void nineSlice(Sprite sprite, Rect area, Color color, bool additive, float borderScale) const;
    /// `rasterScale` is the number of image pixels to a unit.
    void glyph(const GlyphImage& image, Vec2 pen, float rasterScale, Color color) const;

private:
    /// Screen pixels to a unit of the node's space where it comes to rest.
    float restingScale() const;
    TextureKey textureFor(Sprite sprite, float magnification, float scale) const;
    /// While the node is drawn from smaller pictures than those it comes to rest with, as it pops in, asks for those
    /// too: they stand in for the smaller ones until these are read, and are ready when it gets there.
    void aheadAtRest(Sprite sprite, Rect area, float magnification) const;
    void quad(const TextureKey& texture, Rect area, Rect part, Color color, bool additive, Vec2 nudge = {}) const;
    /// Whether the quad is an opaque fill over the whole screen.
    bool hides(Rect screen, const TextureKey& texture, Rect area, Color color, bool additive) const;

    DrawList& list_;
    Transform toScreen_;
    Transform atRest_;
    Rect clip_;
    Rect aheadClip_;
    Rect rect_;
    float alpha_;
    bool grey_;
    bool comesToRest_;
};

}  // namespace engine
