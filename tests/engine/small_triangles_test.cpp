#include "engine/output/small_triangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

float cross(Vec2 a, Vec2 b, Vec2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

// A quad cut into tiles covers, within the clip, each point that it covers once, and no other, at the place on the
// picture that the quad has there; no triangle crosses a line of the grid, and none lies wholly beyond the clip. The
// quads are upright, turned, mirrored (their corners going round the other way) and far larger than the clip.
TEST(SmallTriangles, CoverTheQuadWithinTheClipOnceInTilesAtItsPlacesOnThePicture) {
    struct Case {
        const char* quad;
        Vec2 centre;
        Vec2 across;
        Vec2 down;
        Rect clip;
        float tile;
    };
    const Rect screen{{0, 0}, {1080, 1920}};
    for (const auto& [quad, centre, across, down, clip, tile] :
         {Case{"upright, over several tiles", {540, 960}, {500, 0}, {0, 900}, screen, 300},
          Case{"turned, partly beyond the clip", {300, 400}, {433, 250}, {-375, 650}, {{100, 50}, {700, 900}}, 256},
          Case{"mirrored", {500, 700}, {-350, 0}, {0, 420}, screen, 200},
          Case{"far larger than the clip", {540, 960}, {20000, 0}, {0, 20000}, {{0, 0}, {360, 640}}, 2048}}) {
        // The corners as a painter gives them, and the places on the picture of its four corners.
        const std::array<Vec2, 4> places{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};
        const auto at = [&](Vec2 place) { return centre + across * (place.x - 0.5F) + down * (place.y - 0.5F); };
        std::array<SmallTriangles::Corner, 4> corners;
        for (std::size_t corner = 0; corner < 4; ++corner) corners[corner] = {at(places[corner]), places[corner]};
        SmallTriangles triangles;
        triangles.add(corners, {10, 20, 30, 40}, clip, tile, {1000, 1000});
        const auto& positions = triangles.positions();
        const auto& indices = triangles.indices();
        ASSERT_FALSE(indices.empty()) << quad;

        for (std::size_t first = 0; first < indices.size(); first += 3) {
            Rect bounds{positions[indices[first]], positions[indices[first]]};
            for (std::size_t corner = first; corner < first + 3; ++corner) {
                const Vec2 point = positions[indices[corner]];
                bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
                          {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
                EXPECT_EQ(triangles.colors()[indices[corner]], (std::array<std::uint8_t, 4>{10, 20, 30, 40}));
            }
            const Vec2 cell{std::floor(bounds.min.x / tile), std::floor(bounds.min.y / tile)};
            EXPECT_LE(bounds.max.x, (cell.x + 1) * tile + 0.01F) << quad;
            EXPECT_LE(bounds.max.y, (cell.y + 1) * tile + 0.01F) << quad;
            EXPECT_FALSE(Rect(cell * tile, (cell + Vec2{1, 1}) * tile).intersect(clip).empty()) << quad;
        }

        // On points between the pixels' centres, which no side of a quad or a tile here passes through.
        const float determinant = across.x * down.y - across.y * down.x;
        for (float y = clip.min.y + 0.37F; y < clip.max.y; y += 7.3F) {
            for (float x = clip.min.x + 0.29F; x < clip.max.x; x += 7.1F) {
                const Vec2 point{x, y};
                const Vec2 offset = point - centre;
                const Vec2 place{(offset.x * down.y - offset.y * down.x) / determinant + 0.5F,
                                 (across.x * offset.y - across.y * offset.x) / determinant + 0.5F};
                const bool inside = place.x > 0 && place.x < 1 && place.y > 0 && place.y < 1;
                int covering = 0;
                for (std::size_t first = 0; first < indices.size(); first += 3) {
                    const Vec2 a = positions[indices[first]];
                    const Vec2 b = positions[indices[first + 1]];
                    const Vec2 c = positions[indices[first + 2]];
                    const float area = cross(a, b, c);
                    const float wa = cross(b, c, point) / area;
                    const float wb = cross(c, a, point) / area;
                    const float wc = cross(a, b, point) / area;
                    if (area == 0 || wa < 0 || wb < 0 || wc < 0) continue;
                    ++covering;
                    const auto& uvs = triangles.uvs();
                    const Vec2 uv =
                        uvs[indices[first]] * wa + uvs[indices[first + 1]] * wb + uvs[indices[first + 2]] * wc;
                    EXPECT_NEAR(uv.x, place.x, 1e-3) << quad << " at " << x << ", " << y;
                    EXPECT_NEAR(uv.y, place.y, 1e-3) << quad << " at " << x << ", " << y;
                }
                ASSERT_EQ(covering, inside ? 1 : 0) << quad << " at " << x << ", " << y;
            }
        }
    }
}

// The software renderer reads a picture at the truncated product of each place with its side, and takes the places of
// a triangle on the picture's far side one pixel in only where the triangle spans more than one pixel of it; so no
// triangle may have all its places on a far side. A turned quad with a corner on a line of the grid leaves such slivers
// along its side, which rounding parts by a pixel there: the renderer read a row or a column beyond the picture. So
// does a quad that stretches the picture's last column.
TEST(SmallTriangles, LeaveNoTriangleWhoseEveryPlaceLiesOnTheFarSideOfThePicture) {
    struct Case {
        const char* quad;
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> places;
        std::array<int, 2> picture;
    };
    const Rect screen{{0, 0}, {1700, 2400}};
    for (const auto& [quad, positions, places, picture] :
         {Case{"turned, its right side along the picture's",
               {Vec2{-191.78006F, 374.805908F}, {336, 375}, {336.422638F, 4336.80176F}, {-191.78006F, 4336.80176F}},
               {Vec2{0.613124549F, 0.796296656F}, {1, 0.796296656F}, {1, 1}, {0.613124549F, 1}},
               {932, 2374}},
          Case{"turned, its bottom along the picture's",
               {Vec2{-1889.2959F, -545.588013F}, {1725.07812F, -545.588013F}, {1725, 1940}, {-1889.2959F, 1940.39001F}},
               {Vec2{0.37974748F, 0}, {1, 0}, {1, 1}, {0.37974748F, 1}},
               {1783, 1510}},
          Case{"stretching the last column",
               {Vec2{100, 100}, {900, 100}, {900, 700}, {100, 700}},
               {Vec2{1, 0}, {1, 0}, {1, 1}, {1, 1}},
               {400, 300}}}) {
        std::array<SmallTriangles::Corner, 4> corners;
        for (std::size_t corner = 0; corner < 4; ++corner) corners[corner] = {positions[corner], places[corner]};
        SmallTriangles triangles;
        triangles.add(corners, {255, 255, 255, 255}, screen, SmallTriangles::tileFor(std::max(picture[0], picture[1])),
                      picture);
        const auto& uvs = triangles.uvs();
        const auto& indices = triangles.indices();
        ASSERT_FALSE(indices.empty()) << quad;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            for (const auto [axis, side] : {std::pair{&Vec2::x, picture[0]}, std::pair{&Vec2::y, picture[1]}}) {
                const auto read = [&](std::size_t corner) {
                    return static_cast<int>(uvs[indices[first + corner]].*axis * static_cast<float>(side));
                };
                EXPECT_FALSE(read(0) >= side && read(1) >= side && read(2) >= side) << quad;
            }
        }
    }
}

// The software renderer takes a corner that lies nowhere for the screen's origin and its place for one far outside the
// picture, and its arithmetic overflows on a piece larger than a tile. A quad with a corner or a place that is no
// number has no tiles; one of some billion pixels, whose crossings with the grid came out pixels away, is cut into
// pieces that each lie within their tile, give or take a pixel.
TEST(SmallTriangles, CutNoPieceBeyondItsTileWhereverTheCornersLie) {
    struct Case {
        const char* quad;
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> places;
        bool drawn;
    };
    const float nowhere = std::nanf("");
    const float beyond = std::numeric_limits<float>::infinity();
    const std::array<Vec2, 4> whole{Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Rect screen{{0, 0}, {1700, 2400}};
    constexpr std::array picture{1024, 1024};
    const float tile = SmallTriangles::tileFor(1024);
    for (const auto& [quad, positions, places, drawn] :
         {Case{"a corner nowhere", {Vec2{100, 100}, {900, 100}, {900, 900}, {nowhere, 900}}, whole, false},
          Case{"a corner at infinity", {Vec2{100, 100}, {900, 100}, {900, 900}, {-beyond, 900}}, whole, false},
          Case{"a place nowhere",
               {Vec2{100, 100}, {900, 100}, {900, 900}, {100, 900}},
               {Vec2{0, 0}, {1, 0}, {1, nowhere}, {0, 1}},
               false},
          Case{"of some billion pixels, turned",
               {Vec2{-3e9F, -1e9F}, {1e9F, -3e9F}, {3e9F, 1e9F}, {-1e9F, 3e9F}},
               whole,
               true},
          Case{"upright, of 1e16 pixels",
               {Vec2{-1e16F, -1e16F}, {1e16F, -1e16F}, {1e16F, 1e16F}, {-1e16F, 1e16F}},
               whole,
               true}}) {
        std::array<SmallTriangles::Corner, 4> corners;
        for (std::size_t corner = 0; corner < 4; ++corner) corners[corner] = {positions[corner], places[corner]};
        SmallTriangles triangles;
        triangles.add(corners, {255, 255, 255, 255}, screen, tile, picture);
        const auto& indices = triangles.indices();
        EXPECT_EQ(!indices.empty(), drawn) << quad;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            Rect bounds{triangles.positions()[indices[first]], triangles.positions()[indices[first]]};
            for (std::size_t corner = first; corner < first + 3; ++corner) {
                const Vec2 point = triangles.positions()[indices[corner]];
                const Vec2 place = triangles.uvs()[indices[corner]];
                bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
                          {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
                EXPECT_TRUE(place.x >= 0 && place.x <= 1 && place.y >= 0 && place.y <= 1) << quad;
            }
            EXPECT_TRUE(std::isfinite(bounds.min.x) && std::isfinite(bounds.min.y) && std::isfinite(bounds.max.x) &&
                        std::isfinite(bounds.max.y))
                << quad;
            const Vec2 cell{std::floor(bounds.min.x / tile), std::floor(bounds.min.y / tile)};
            EXPECT_LE(bounds.max.x, (cell.x + 1) * tile + 1)
                << quad << " from " << bounds.min.x << ", " << bounds.min.y;
            EXPECT_LE(bounds.max.y, (cell.y + 1) * tile + 1)
                << quad << " from " << bounds.min.x << ", " << bounds.min.y;
        }
    }
}

}  // namespace
}  // namespace engine
