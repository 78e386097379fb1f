/*
 * Works out how little of a frame has to be painted again. `learn` strips the recorded list of
 * hidden quads and derives opacity, covers and ink from what is left. `changes` compares that list
 * with the last one shown, and `pieces` turns areas of the screen into pieces, each with the
 * vertex to paint from. Both need `learn` to have run on the same list, because what it stores is
 * indexed by that list's quads. A quad is four vertices in a row, so its index is its first vertex
 * over four.
 */
#include "engine/output/repaint_plan.h"

#include <algorithm>

#include "engine/output/textures.h"

namespace engine {

void RepaintPlan::learn(DrawList& list, std::vector<SDL_Texture*>& made, TextureVersions& versions,
                        const Textures& textures) {
    // The order matters: `dropHidden` needs the opacity found here and renumbers the quads,
    // compacting `opaque_` with the list, so that the three steps after it work on the final
    // indices.
    findOpaqueQuads(list, made, textures);
    dropHidden(list, made, versions);
    replacing_ = replacingQuads(list, opaque_);
    covers_ = coversOf(list, opaque_);
    findInk(list, made, textures);
}

void RepaintPlan::findInk(const DrawList& list, const std::vector<SDL_Texture*>& made, const Textures& textures) {
    // Smaller pictures gain little, and are most of a list.
    constexpr float smallest = 48;
    // `first` holds where each quad's areas begin, and one entry more for the end: three quads
    // with 1, 0 and 2 areas give 0, 1, 1, 3.
    ink_.areas.clear();
    ink_.first.clear();
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const DrawList::Batch& batch = list.batches[index];
        // Quads are counted by their first vertex, which the batches take in turn.
        if (batch.firstVertex != static_cast<int>(ink_.first.size()) * 4) return ink_.first.clear();
        const bool picture = batch.texture.sprite && batch.texture.glyphPage < 0 && made[index];
        const Opacity opacity = picture ? textures.opacity(batch.texture) : Opacity{};
        const int level = textures.holds(batch.texture) ? batch.texture.reduction : mostReductions;
        for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; vertex += 4) {
            ink_.first.push_back(static_cast<int>(ink_.areas.size()));
            const Rect bounds = pixelBounds(list, batch, vertex);
            // The quad has its entry in `first` already, so it keeps its number, with no areas.
            if (bounds.empty()) continue;
            if (opacity.width > 0 && bounds.width() >= smallest && bounds.height() >= smallest) {
                Rect part{list.vertices[vertex].uv, list.vertices[vertex].uv};
                for (int corner = vertex + 1; corner < vertex + 4; ++corner) {
                    const Vec2 uv = list.vertices[corner].uv;
                    part = {{std::min(part.min.x, uv.x), std::min(part.min.y, uv.y)},
                            {std::max(part.max.x, uv.x), std::max(part.max.y, uv.y)}};
                }
                inkedParts_.clear();
                opacity.inkedWithin(part, level, inkedParts_);
                // When this gives false, the quad's whole bounds are recorded instead.
                if (pixelsDrawingFrom(list, batch, vertex, inkedParts_, ink_.areas)) continue;
            }
            ink_.areas.push_back(bounds);
        }
    }
    // Without this closing entry, `inksWithin` would find no end for the last quad's areas and
    // count it as inked wherever its bounds reach.
    ink_.first.push_back(static_cast<int>(ink_.areas.size()));
}

void RepaintPlan::findOpaqueQuads(const DrawList& list, const std::vector<SDL_Texture*>& made,
                                  const Textures& textures) {
    // Batches skipped below stay at 0, the cautious answer: a quad wrongly marked opaque would
    // take what shows through it out of the frame.
    opaque_.assign(list.vertices.size() / 4, 0);
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const DrawList::Batch& batch = list.batches[index];
        if (batch.additive || batch.texture.glyphPage >= 0 || (batch.texture.sprite && !made[index])) continue;
        const Opacity opacity = batch.texture.sprite ? textures.opacity(batch.texture) : Opacity{};
        // With the margin of the size drawn, or of the smallest that may stand in for it while it is read.
        const int level = textures.holds(batch.texture) ? batch.texture.reduction : mostReductions;
        for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; vertex += 4) {
            Rect part{list.vertices[vertex].uv, list.vertices[vertex].uv};
            bool solid = true;
            for (int corner = vertex; corner < vertex + 4; ++corner) {
                const Vec2 uv = list.vertices[corner].uv;
                // One corner at 254 is enough to fail, since the corners' alpha is blended across
                // the quad.
                solid = solid && list.vertices[corner].color[3] == 255;
                part = {{std::min(part.min.x, uv.x), std::min(part.min.y, uv.y)},
                        {std::max(part.max.x, uv.x), std::max(part.max.y, uv.y)}};
            }
            opaque_[vertex / 4] = solid && (!batch.texture.sprite || opacity.within(part, level));
        }
    }
}

void RepaintPlan::dropHidden(DrawList& list, std::vector<SDL_Texture*>& made, TextureVersions& versions) {
    const std::vector<std::uint8_t> hidden = hiddenQuads(list, opaque_);
    if (std::ranges::find(hidden, 1) == hidden.end()) return;
    std::vector<DrawList::Vertex> vertices;
    std::vector<DrawList::Batch> batches;
    std::vector<SDL_Texture*> seen;
    TextureVersions seenVersions;
    std::vector<std::uint8_t> seenOpaque;
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const DrawList::Batch& batch = list.batches[index];
        DrawList::Batch kept = batch;
        // With the second quad of vertices 0 to 11 hidden, vertices 0 to 3 and 8 to 11 become 0 to
        // 7, and the next batch kept starts at 8.
        kept.firstVertex = static_cast<int>(vertices.size());
        kept.vertexCount = 0;
        for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; vertex += 4) {
            if (hidden[vertex / 4]) continue;
            vertices.insert(vertices.end(), list.vertices.begin() + vertex, list.vertices.begin() + vertex + 4);
            seenOpaque.push_back(opaque_[vertex / 4]);
            kept.vertexCount += 4;
        }
        // A batch left without quads goes together with its texture and version, so that the three
        // stay matched by index.
        if (kept.vertexCount == 0) continue;
        batches.push_back(kept);
        seen.push_back(made[index]);
        seenVersions.push_back(versions[index]);
    }
    list.vertices = std::move(vertices);
    list.batches = std::move(batches);
    made = std::move(seen);
    versions = std::move(seenVersions);
    opaque_ = std::move(seenOpaque);
}

Damage RepaintPlan::changes(const DrawList& list, const TextureVersions& versions) {
    Damage damage =
        shown_ ? damageBetween(*shown_, shownVersions_, list, versions, &shownInk_, &ink_) : Damage{{list.screen}};
    // A frame without damage leaves the stored one in place and spares copying the list. The three
    // are replaced together, since the versions and the ink belong to that list's batches and
    // quads.
    if (!damage.none()) {
        shown_ = list;
        shownVersions_ = versions;
        shownInk_ = ink_;
    }
    return damage;
}

const std::vector<RepaintPlan::Piece>& RepaintPlan::pieces(const DrawList& list, const std::vector<Rect>& areas) {
    pieces_.clear();
    // A single area that is the whole screen is not split, so nothing in `split` reads the bounds
    // then, and they may still be those of an earlier frame.
    if (areas.size() > 1 || (areas.size() == 1 && areas[0] != list.screen)) measureQuads(list);
    for (const Rect area : areas) split(list, area, 0);
    return pieces_;
}

bool RepaintPlan::hidesSeveral(const DrawList& list, int from, int to, Rect part) const {
    int drawn = 0;
    for (std::size_t index = 0; index < list.batches.size() && list.batches[index].firstVertex < to; ++index) {
        const DrawList::Batch& batch = list.batches[index];
        // With `from` 8 and `to` 24, a batch of vertices 0 to 11 counts, as it ends past 8. The
        // test takes the bounds of the whole batch, so one may count though none of its quads
        // touches the part.
        if (batch.firstVertex + batch.vertexCount > from && !batchBounds_[index].intersect(part).empty() && ++drawn > 1)
            return true;
    }
    return false;
}

void RepaintPlan::split(const DrawList& list, const Rect area, int depth) {
    constexpr int deepestSplit = 3;
    const auto cover = std::ranges::find_if(covers_.rbegin(), covers_.rend(),
                                            [&](const Cover& it) { return it.pixels.intersect(area) == area; });
    const int under = cover == covers_.rend() ? 0 : cover->vertex;
    // The whole screen is painted whole, on the rare frames that do, with no quad picked out.
    const bool splits = depth < deepestSplit && area != list.screen;
    // Looks only at covers drawn after `cover`, or at none when not splitting. A part needs a
    // quarter of the area: in 200 by 100, one of 100 by 50 just passes, as 4 * 5000 is 20000.
    const auto over = std::ranges::find_if(covers_.rbegin(), splits ? cover : covers_.rbegin(), [&](const Cover& it) {
        const Rect part = it.pixels.intersect(area);
        return !part.empty() && 4 * part.width() * part.height() >= area.width() * area.height() &&
               hidesSeveral(list, under, it.vertex, part);
    });
    if (splits && over != cover) {
        const Rect part = over->pixels.intersect(area);
        // The strips above and below take the full width and those at the sides only the part's
        // height, so the five fill the area without overlapping.
        for (const Rect piece :
             {part, Rect{area.min, {area.max.x, part.min.y}}, Rect{{area.min.x, part.max.y}, area.max},
              Rect{{area.min.x, part.min.y}, {part.min.x, part.max.y}},
              Rect{{part.max.x, part.min.y}, {area.max.x, part.max.y}}}) {
            // Within `part`, the next call starts from this cover or a later one, so the same quad
            // does not split it again.
            if (!piece.empty()) split(list, piece, depth + 1);
        }
        return;
    }
    // Nothing under the last opaque quad that covers the whole area can be seen there, and under it, the background
    // is never seen.
    pieces_.push_back({area, under, cover == covers_.rend()});
}

void RepaintPlan::measureQuads(const DrawList& list) {
    quadBounds_.resize(list.vertices.size() / 4);
    batchBounds_.clear();
    for (const DrawList::Batch& batch : list.batches) {
        Rect all{};
        for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; vertex += 4) {
            const Rect bounds = pixelBounds(list, batch, vertex);
            quadBounds_[vertex / 4] = bounds;
            if (bounds.empty()) continue;
            all = all.empty() ? bounds
                              : Rect{{std::min(all.min.x, bounds.min.x), std::min(all.min.y, bounds.min.y)},
                                     {std::max(all.max.x, bounds.max.x), std::max(all.max.y, bounds.max.y)}};
        }
        // Pushed even when empty, so that `reaches` can look it up by the batch's index.
        batchBounds_.push_back(all);
    }
}

bool RepaintPlan::inksWithin(int quad, Rect area) const {
    if (quadBounds_[quad].intersect(area).empty()) return false;
    // `findInk` leaves `first` empty when the batches do not take the vertices in turn; the quad's
    // bounds alone then decide.
    if (static_cast<std::size_t>(quad) + 1 >= ink_.first.size()) return true;
    const auto from = ink_.areas.begin() + ink_.first[quad];
    return std::any_of(from, ink_.areas.begin() + ink_.first[quad + 1],
                       [area](Rect inked) { return !inked.intersect(area).empty(); });
}

}  // namespace engine
