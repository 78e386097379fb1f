#include "engine/output/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

static_assert(sizeof(DrawList::Vertex) == 2 * sizeof(Vec2) + 4, "vertices are compared as bytes");
constexpr int cornersOfAQuad = 4;
/// More areas than this cost more in passes over the list than they save in pixels.
constexpr std::size_t mostAreas = 64;
/// The squares of the finest grid on which damage is gathered, in pixels. Scattered changes that would make too many
/// areas on it are gathered again on a grid twice as coarse.
constexpr int finestGrid = 16;
/// Two areas are repainted as one while the rectangle round them has at most this share more pixels than they.
constexpr float joinedWaste = 1.3F;
/// Nor more than this many pixels besides theirs.
constexpr float mostJoinedWaste = 128 * 128;
/// An opaque quad narrower or lower than this many pixels is not looked at for what it hides.
constexpr float smallestCover = 48;
/// Past this share of the screen, one pass over all of it is cheaper.
constexpr float wholeShare = 0.6F;

/// A quad of a frame, with what decides its pixels.
struct Quad {
    std::uint64_t hash;
    const DrawList* list;
    const DrawList::Batch* batch;
    int vertex;
    std::uint64_t version;
    const Ink* ink;

    bool operator==(const Quad& other) const {
        return hash == other.hash && version == other.version && batch->texture == other.batch->texture &&
               batch->clip == other.batch->clip && batch->additive == other.batch->additive &&
               std::memcmp(&list->vertices[vertex], &other.list->vertices[other.vertex],
                           cornersOfAQuad * sizeof(DrawList::Vertex)) == 0;
    }
};

struct QuadHash {
    std::size_t operator()(const Quad& quad) const { return quad.hash; }
};

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

std::uint64_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::vector<Quad> quadsOf(const DrawList& list, std::span<const std::uint64_t> versions, const Ink* ink) {
    std::vector<Quad> quads;
    quads.reserve(list.vertices.size() / cornersOfAQuad);
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const DrawList::Batch& batch = list.batches[index];
        const std::uint64_t version = index < versions.size() ? versions[index] : 0;
        std::uint64_t batchHash = mix(reinterpret_cast<std::uintptr_t>(batch.texture.sprite),
                                      static_cast<std::uint64_t>(batch.texture.reduction * 2 + batch.texture.grey));
        batchHash = mix(batchHash, static_cast<std::uint64_t>(batch.texture.glyphPage) * 2 + batch.additive);
        for (const float edge : {batch.clip.min.x, batch.clip.min.y, batch.clip.max.x, batch.clip.max.y}) {
            batchHash = mix(batchHash, bitsOf(edge));
        }
        batchHash = mix(batchHash, version);
        for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; vertex += cornersOfAQuad) {
            std::uint64_t hash = batchHash;
            for (int corner = vertex; corner < vertex + cornersOfAQuad; ++corner) {
                const DrawList::Vertex& at = list.vertices[corner];
                std::uint32_t colour = 0;
                std::memcpy(&colour, at.color.data(), sizeof colour);
                hash = mix(hash, bitsOf(at.position.x) << 32 | bitsOf(at.position.y));
                hash = mix(hash, bitsOf(at.uv.x) << 32 | bitsOf(at.uv.y));
                hash = mix(hash, colour);
            }
            quads.push_back({hash, &list, &batch, vertex, version, ink});
        }
    }
    return quads;
}

/// The quads of `from` that `other` has too, in `from`'s order; the others damage their bounds.
std::vector<const Quad*> shared(const std::vector<Quad>& from, const std::vector<Quad>& other,
                                std::vector<Rect>& damaged) {
    std::unordered_map<Quad, int, QuadHash> counts(other.size());
    for (const Quad& quad : other) ++counts[quad];
    std::vector<const Quad*> kept;
    kept.reserve(from.size());
    for (const Quad& quad : from) {
        if (const auto found = counts.find(quad); found != counts.end() && found->second > 0) {
            --found->second;
            kept.push_back(&quad);
        } else if (const auto index = static_cast<std::size_t>(quad.vertex / cornersOfAQuad);
                   quad.ink && index + 1 < quad.ink->first.size()) {
            for (int area = quad.ink->first[index]; area < quad.ink->first[index + 1]; ++area) {
                damaged.push_back(quad.ink->areas[static_cast<std::size_t>(area)]);
            }
        } else if (const Rect bounds = pixelBounds(*quad.list, *quad.batch, quad.vertex); !bounds.empty()) {
            damaged.push_back(bounds);
        }
    }
    return kept;
}

Rect unite(Rect a, Rect b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

float area(Rect rect) {
    return rect.empty() ? 0 : rect.width() * rect.height();
}

/// The damage gathered on a grid of squares `side` pixels wide, as the rectangles that runs of damaged squares make,
/// a run in one row joined to the same run in the rows below; clipped to the screen. None if that takes more than
/// `most` rectangles.
std::optional<std::vector<Rect>> onGrid(const std::vector<Rect>& damaged, Rect screen, int side, std::size_t most) {
    const auto cell = [&](float at, float from) { return static_cast<int>(std::floor((at - from) / side)); };
    const int columns = cell(screen.max.x - 1, screen.min.x) + 1;
    const int rows = cell(screen.max.y - 1, screen.min.y) + 1;
    std::vector<bool> marked(static_cast<std::size_t>(columns) * rows);
    for (const Rect rect : damaged) {
        const int right = cell(rect.max.x - 1, screen.min.x);
        const int bottom = cell(rect.max.y - 1, screen.min.y);
        for (int row = std::max(0, cell(rect.min.y, screen.min.y)); row <= std::min(rows - 1, bottom); ++row) {
            for (int column = std::max(0, cell(rect.min.x, screen.min.x)); column <= std::min(columns - 1, right);
                 ++column) {
                marked[static_cast<std::size_t>(row) * columns + column] = true;
            }
        }
    }
    const auto at = [&](int column, int row) {
        return Vec2{screen.min.x + static_cast<float>(column * side), screen.min.y + static_cast<float>(row * side)};
    };
    std::vector<Rect> areas;
    // The runs of the row above, which grow down while the row below has the same.
    std::vector<Rect> open;
    std::vector<Rect> next;
    for (int row = 0; row <= rows; ++row) {
        next.clear();
        for (int column = 0; row < rows && column < columns;) {
            if (!marked[static_cast<std::size_t>(row) * columns + column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < columns && marked[static_cast<std::size_t>(row) * columns + end]) ++end;
            Rect run{at(column, row), at(end, row + 1)};
            const auto above = std::ranges::find_if(
                open, [&](Rect rect) { return rect.min.x == run.min.x && rect.max.x == run.max.x; });
            if (above != open.end()) {
                run.min.y = above->min.y;
                open.erase(above);
            }
            next.push_back(run);
            column = end;
        }
        for (const Rect rect : open) areas.push_back(rect.intersect(screen));
        if (areas.size() > most) return std::nullopt;
        std::swap(open, next);
    }
    return areas;
}

/// Joins the areas that make a rectangle with few pixels besides their own, each a pass over the list saved. What an
/// area holds of its own is counted from the squares that were damaged, so that the waste of one join is not counted
/// as the area's own in the next, and joins cannot heap waste on waste until they span the screen.
void joinNeighbours(std::vector<Rect>& areas) {
    std::vector<float> own;
    own.reserve(areas.size());
    for (const Rect rect : areas) own.push_back(area(rect));
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size() && !joined; ++j) {
                const Rect both = unite(areas[i], areas[j]);
                // Where two overlap, some of either may be waste; counting the overlap once errs towards not joining.
                const float mine = std::max({own[i], own[j], own[i] + own[j] - area(areas[i].intersect(areas[j]))});
                if (area(both) > std::min(joinedWaste * mine, mine + mostJoinedWaste)) continue;
                areas[i] = both;
                own[i] = mine;
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                own.erase(own.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
}

Rect wholePixels(Rect rect) {
    return {{std::floor(rect.min.x), std::floor(rect.min.y)}, {std::ceil(rect.max.x), std::ceil(rect.max.y)}};
}

/// As the renderer rounds a clip.
Rect roundedPixels(Rect rect) {
    return {{std::round(rect.min.x), std::round(rect.min.y)}, {std::round(rect.max.x), std::round(rect.max.y)}};
}

/// The whole pixels that an upright quad covers entirely, within its clip; none for a turned one.
Rect coveredPixels(const DrawList& list, const DrawList::Batch& batch, int firstVertex) {
    const DrawList::Vertex* corners = &list.vertices[firstVertex];
    Rect bounds{corners[0].position, corners[0].position};
    for (int corner = 1; corner < cornersOfAQuad; ++corner) {
        bounds = unite(bounds, {corners[corner].position, corners[corner].position});
    }
    for (int corner = 0; corner < cornersOfAQuad; ++corner) {
        const Vec2 point = corners[corner].position;
        if ((point.x != bounds.min.x && point.x != bounds.max.x) ||
            (point.y != bounds.min.y && point.y != bounds.max.y)) {
            return {};
        }
    }
    const Rect inside{{std::ceil(bounds.min.x), std::ceil(bounds.min.y)},
                      {std::floor(bounds.max.x), std::floor(bounds.max.y)}};
    return inside.intersect(roundedPixels(batch.clip));
}

}  // namespace

Rect pixelBounds(const DrawList& list, const DrawList::Batch& batch, int firstVertex) {
    Rect bounds{list.vertices[firstVertex].position, list.vertices[firstVertex].position};
    for (int corner = firstVertex + 1; corner < firstVertex + cornersOfAQuad; ++corner) {
        const Vec2 point = list.vertices[corner].position;
        bounds = unite(bounds, {point, point});
    }
    return wholePixels(bounds).intersect(roundedPixels(batch.clip)).intersect(roundedPixels(list.screen));
}

bool pixelsDrawingFrom(const DrawList& list, const DrawList::Batch& batch, int firstVertex, std::span<const Rect> parts,
                       std::vector<Rect>& pixels) {
    const DrawList::Vertex* corners = &list.vertices[firstVertex];
    Rect bounds{corners[0].position, corners[0].position};
    for (int corner = 1; corner < cornersOfAQuad; ++corner) {
        bounds = unite(bounds, {corners[corner].position, corners[corner].position});
    }
    // Upright, with the picture's coordinates at its top left corner and at its bottom right, which every corner
    // shares across or down.
    const DrawList::Vertex* first = nullptr;
    const DrawList::Vertex* last = nullptr;
    for (int corner = 0; corner < cornersOfAQuad; ++corner) {
        if (corners[corner].position == bounds.min) first = &corners[corner];
        if (corners[corner].position == bounds.max) last = &corners[corner];
    }
    if (!first || !last || first->uv.x == last->uv.x || first->uv.y == last->uv.y) return false;
    for (int corner = 0; corner < cornersOfAQuad; ++corner) {
        const DrawList::Vertex& at = corners[corner];
        const bool left = at.position.x == bounds.min.x;
        const bool top = at.position.y == bounds.min.y;
        if ((!left && at.position.x != bounds.max.x) || (!top && at.position.y != bounds.max.y) ||
            at.uv.x != (left ? first : last)->uv.x || at.uv.y != (top ? first : last)->uv.y) {
            return false;
        }
    }
    const Rect within = pixelBounds(list, batch, firstVertex);
    const Vec2 from = first->uv;
    const Vec2 to = last->uv;
    const auto across = [&](float u) { return bounds.min.x + (u - from.x) / (to.x - from.x) * bounds.width(); };
    const auto down = [&](float v) { return bounds.min.y + (v - from.y) / (to.y - from.y) * bounds.height(); };
    for (const Rect part : parts) {
        const auto [left, right] = std::minmax(across(part.min.x), across(part.max.x));
        const auto [top, bottom] = std::minmax(down(part.min.y), down(part.max.y));
        if (const Rect drawn = wholePixels({{left, top}, {right, bottom}}).intersect(within); !drawn.empty()) {
            pixels.push_back(drawn);
        }
    }
    return true;
}

Damage damageBetween(const DrawList& before, std::span<const std::uint64_t> beforeVersions, const DrawList& after,
                     std::span<const std::uint64_t> afterVersions, const Ink* beforeInk, const Ink* afterInk) {
    const Rect screen = roundedPixels(after.screen);
    const Damage whole{{screen}};
    if (before.screen != after.screen || before.background != after.background) return whole;

    const std::vector<Quad> old = quadsOf(before, beforeVersions, beforeInk);
    const std::vector<Quad> now = quadsOf(after, afterVersions, afterInk);
    std::vector<Rect> damaged;
    const std::vector<const Quad*> oldKept = shared(old, now, damaged);
    const std::vector<const Quad*> nowKept = shared(now, old, damaged);
    // Outside the damaged areas the same quads cover each pixel, which therefore comes out the same only if they are
    // drawn in the same order.
    if (!std::ranges::equal(oldKept, nowKept, [](const Quad* a, const Quad* b) { return *a == *b; })) return whole;

    std::optional<std::vector<Rect>> areas;
    for (int side = finestGrid; !areas && side < std::max(screen.width(), screen.height()); side *= 2) {
        areas = onGrid(damaged, screen, side, mostAreas);
    }
    if (!areas) return whole;
    joinNeighbours(*areas);
    float total = 0;
    for (const Rect rect : *areas) total += area(rect);
    return total > wholeShare * area(screen) ? whole : Damage{*std::move(areas)};
}

std::vector<Cover> coversOf(const DrawList& list, std::span<const std::uint8_t> opaque) {
    std::vector<Cover> covers;
    for (const DrawList::Batch& batch : list.batches) {
        for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; vertex += cornersOfAQuad) {
            const auto index = static_cast<std::size_t>(vertex / cornersOfAQuad);
            if (index >= opaque.size() || !opaque[index]) continue;
            // A small one hides little, and each is looked at for every quad under it.
            if (const Rect pixels = coveredPixels(list, batch, vertex);
                pixels.width() >= smallestCover && pixels.height() >= smallestCover) {
                covers.push_back({vertex, pixels});
            }
        }
    }
    return covers;
}

std::vector<std::uint8_t> hiddenQuads(const DrawList& list, std::span<const std::uint8_t> opaque) {
    const std::vector<Cover> covers = coversOf(list, opaque);
    std::vector<std::uint8_t> hidden(list.vertices.size() / cornersOfAQuad);
    if (covers.empty()) return hidden;
    for (const DrawList::Batch& batch : list.batches) {
        for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; vertex += cornersOfAQuad) {
            const Rect bounds = pixelBounds(list, batch, vertex);
            // Vertices are in the order that they are drawn.
            hidden[vertex / cornersOfAQuad] = std::ranges::any_of(covers, [&](const Cover& cover) {
                return cover.vertex > vertex && cover.pixels.intersect(bounds) == bounds;
            });
        }
    }
    return hidden;
}

std::vector<std::uint8_t> replacingQuads(const DrawList& list, std::span<const std::uint8_t> opaque) {
    // A run of quads drawn apart costs the driver a draw of its own, and memory, which only a large quad repays: the
    // middles of small cards and frames too took the window's peak 6 to 8 MB higher.
    constexpr float smallest = 128 * 128;
    std::vector<std::uint8_t> replacing(opaque.size(), 0);
    for (const DrawList::Batch& batch : list.batches) {
        const auto first = opaque.begin() + batch.firstVertex / 4;
        const bool solid = std::all_of(first, first + batch.vertexCount / 4, [](std::uint8_t it) { return it != 0; });
        for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; vertex += 4) {
            const Rect bounds = pixelBounds(list, batch, vertex);
            replacing[vertex / 4] =
                opaque[vertex / 4] && (solid || (!bounds.empty() && bounds.width() * bounds.height() >= smallest));
        }
    }
    return replacing;
}

}  // namespace engine
