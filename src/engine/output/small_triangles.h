#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// Quads as triangles small enough for a renderer whose arithmetic overflows on large ones, as SDL's software
/// renderer's does: it maps a large picture wrongly, torn along the diagonal of its quad, and can read beyond it, and
/// draws nothing of a large fill. Each quad is cut into tiles on a grid of the screen, each with the colour and the
/// place on the picture that the quad has there, and those beyond the clip are left out.
class SmallTriangles {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// The side of the tiles that a picture of that many pixels across or down, at most, is cut into, or a fill for 0:
    /// the software renderer's product of a triangle's doubled area, in half pixels, with a place on the picture in
    /// pixels must stay within 32 bits, and stays within half of that here.
    static float tileFor(int pictureSide);

    void clear();
    /// Adds the triangles of a quad whose corners go round it, drawn from a picture of that width and height in pixels
    /// (none for a fill), cut into tiles of that side on a grid of the screen, leaving out those beyond `clip`.
    void add(const std::array<Corner, 4>& corners, std::array<std::uint8_t, 4> color, Rect clip, float tile,
             std::array<int, 2> picture);

    const std::vector<Vec2>& positions() const { return positions_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<std::array<std::uint8_t, 4>>& colors() const { return colors_; }
    /// Three to a triangle.
    const std::vector<int>& indices() const { return indices_; }

private:
    /// A convex polygon of at most the quad's four corners and one more for each side that it is cut along, with room
    /// to spare for rounding.
    struct Polygon {
        std::array<Corner, 12> corners;
        int count = 0;
    };

    /// The part of the polygon within the rectangle.
    static Polygon within(const Polygon& polygon, Rect area);
    void addFan(const Polygon& polygon, std::array<std::uint8_t, 4> color, std::array<int, 2> picture);

    std::vector<Vec2> positions_;
    std::vector<Vec2> uvs_;
    std::vector<std::array<std::uint8_t, 4>> colors_;
    std::vector<int> indices_;
};

}  // namespace engine
