#include "engine/output/small_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

namespace engine {
namespace {

/// Keeps the places of a triangle where the renderer reads within the picture.
void keepOnPicture(std::span<Vec2> places, std::array<int, 2> picture) {
    // The renderer reads the pixel at the truncated product of each place with the picture's side, and takes those
    // places of a triangle that lie on the far side of the picture one pixel in only when the triangle spans more than
    // one pixel of it: a sliver along that side, which a turned quad leaves where rounding parts its corners, would
    // read a column, or a row, beyond the picture. Such places are taken to the middle of the last pixel.
    for (const auto [axis, side] : {std::pair{&Vec2::x, picture[0]}, std::pair{&Vec2::y, picture[1]}}) {
        if (side <= 0) continue;
        const auto pixels = static_cast<float>(side);
        const auto beyond = [&](Vec2 place) { return static_cast<int>(place.*axis * pixels) >= side; };
        if (!std::ranges::all_of(places, beyond)) continue;
        for (Vec2& place : places) place.*axis = (pixels - 0.5F) / pixels;
    }
}

}  // namespace

float SmallTriangles::tileFor(int pictureSide) {
    // A fill's overflows only past some 20,000 pixels.
    if (pictureSide <= 0) return 2048;
    // Four times the square of the tile, the doubled area of half of it in half pixels, times the side.
    constexpr double most = 1 << 28;
    return static_cast<float>(std::floor(std::sqrt(most / pictureSide)));
}

void SmallTriangles::clear() {
    positions_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
}

void SmallTriangles::add(const std::array<Corner, 4>& corners, std::array<std::uint8_t, 4> color, Rect clip, float tile,
                         std::array<int, 2> picture) {
    // A corner that lies nowhere has no tiles: the renderer would take it for the screen's origin, and its place for
    // one far outside the picture.
    const auto finite = [](Vec2 value) { return std::isfinite(value.x) && std::isfinite(value.y); };
    if (!std::ranges::all_of(corners,
                             [&](const Corner& corner) { return finite(corner.position) && finite(corner.uv); }))
        return;
    Polygon quad;
    std::ranges::copy(corners, quad.corners.begin());
    quad.count = 4;
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) {
        bounds = {{std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)},
                  {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)}};
    }
    bounds = bounds.intersect(clip);
    // The pieces are the same whatever the clip, which only leaves out those beyond it: the renderer rounds the corners
    // of each piece, so that a part of the screen repainted alone comes out as it does in the whole frame.
    for (float top = std::floor(bounds.min.y / tile) * tile; top < bounds.max.y; top += tile) {
        for (float left = std::floor(bounds.min.x / tile) * tile; left < bounds.max.x; left += tile) {
            addFan(within(quad, {{left, top}, {left + tile, top + tile}}), color, picture);
        }
    }
}

SmallTriangles::Polygon SmallTriangles::within(const Polygon& polygon, Rect area) {
    // Cut along each side of the area in turn, keeping what is inside it. Places on the picture go on linearly along
    // each side of the polygon, since a quad is a rectangle turned, sheared and scaled.
    // A crossing worked out from a corner far beyond the side, as that of a quad of some billion pixels, comes out
    // pixels away from it, and would leave a piece reaching beyond its tile: one more than a pixel away is put on it.
    const auto along = [](const Polygon& from, float Vec2::* axis, float edge, bool below) {
        const auto inside = [=](Vec2 point) { return below ? point.*axis <= edge : point.*axis >= edge; };
        Polygon kept;
        for (int at = 0; at < from.count; ++at) {
            const Corner& corner = from.corners[at];
            const Corner& next = from.corners[(at + 1) % from.count];
            const bool in = inside(corner.position);
            if (in && kept.count < std::ssize(kept.corners)) kept.corners[kept.count++] = corner;
            if (in != inside(next.position) && kept.count < std::ssize(kept.corners)) {
                const float share = (edge - corner.position.*axis) / (next.position.*axis - corner.position.*axis);
                Corner crossing{corner.position + (next.position - corner.position) * share,
                                corner.uv + (next.uv - corner.uv) * share};
                if (std::abs(crossing.position.*axis - edge) > 1) crossing.position.*axis = edge;
                kept.corners[kept.count++] = crossing;
            }
        }
        return kept;
    };
    Polygon kept = along(polygon, &Vec2::x, area.min.x, false);
    kept = along(kept, &Vec2::x, area.max.x, true);
    kept = along(kept, &Vec2::y, area.min.y, false);
    return along(kept, &Vec2::y, area.max.y, true);
}

void SmallTriangles::addFan(const Polygon& polygon, std::array<std::uint8_t, 4> color, std::array<int, 2> picture) {
    // Each triangle has corners of its own: the renderer takes two that share two corners for a rectangle where they
    // make one, and draws that otherwise, so that a piece would come out otherwise beside other pieces.
    for (int at = 2; at < polygon.count; ++at) {
        const std::size_t first = uvs_.size();
        for (const int corner : {0, at - 1, at}) {
            indices_.push_back(static_cast<int>(positions_.size()));
            positions_.push_back(polygon.corners[corner].position);
            uvs_.push_back(polygon.corners[corner].uv);
            colors_.push_back(color);
        }
        keepOnPicture(std::span(uvs_).subspan(first, 3), picture);
    }
}

}  // namespace engine
