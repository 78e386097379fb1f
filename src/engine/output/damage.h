#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/output/painter.h"

namespace engine {

/// The pixels in which one frame can differ from the frame before it, as a few rectangles of whole pixels, y down.
/// Repainting only those, each from the background up with everything drawn over it, gives the picture that drawing
/// the whole frame would.
struct Damage {
    std::vector<Rect> areas;

    bool none() const { return areas.empty(); }
};

/// What a batch's texture held when it was drawn: a glyph page's revision, or which texture stood for a picture.
/// The same key and the same version always give the same pixels.
using TextureVersions = std::vector<std::uint64_t>;

/// Where each quad of a list can change the pixels under it, in whole pixels: quad `q` (first vertex over four) in
/// `areas[first[q]]` up to `areas[first[q + 1]]`. A picture that is clear in places, as a logo round its letters,
/// changes nothing there.
struct Ink {
    std::vector<Rect> areas;
    std::vector<int> first;
};

/// Compares a frame with the one before it, both with the versions of their batches' textures. A quad that is in one
/// frame and not the other damages its bounds, or only its ink where the frame's ink is given; the quads that are in
/// both must keep their order, or the whole screen is damaged, as it is when the screen or the background differ. The
/// areas are whole squares of a grid, joined into rectangles: a finer grid repaints fewer pixels, a coarser one makes
/// fewer rectangles.
Damage damageBetween(const DrawList& before, std::span<const std::uint64_t> beforeVersions, const DrawList& after,
                     std::span<const std::uint64_t> afterVersions, const Ink* beforeInk = nullptr,
                     const Ink* afterInk = nullptr);

/// An opaque quad of a list, large enough to hide much: its first vertex, and the whole pixels that it covers.
struct Cover {
    int vertex;
    Rect pixels;
};

/// The list's covers, in the order drawn. `opaque` says of each quad, by first vertex over four, whether whatever it
/// draws is opaque: its colour, and its texture where it draws from.
std::vector<Cover> coversOf(const DrawList& list, std::span<const std::uint8_t> opaque);

/// Which of the list's quads, by first vertex over four, a quad drawn after them covers wholly with opaque pixels, so
/// that nothing of them can be seen.
std::vector<std::uint8_t> hiddenQuads(const DrawList& list, std::span<const std::uint8_t> opaque);

/// Which of the list's quads, by first vertex over four, are drawn without blending: those of a batch that is opaque in
/// every quad, and the large opaque ones of any other, as the middle of a card. They replace what is under them, which
/// gives the pixels that blending would, for much less of the driver's work.
std::vector<std::uint8_t> replacingQuads(const DrawList& list, std::span<const std::uint8_t> opaque);

/// The whole pixels that a quad of the list can touch: the bounds of its corners within its batch's clip.
Rect pixelBounds(const DrawList& list, const DrawList::Batch& batch, int firstVertex);

/// Adds to `pixels` the whole pixels of a quad of the list that can draw from each of those parts of its picture, in
/// the fractions of its texture coordinates. False, adding none, for a turned quad, or one whose picture is turned on
/// it.
bool pixelsDrawingFrom(const DrawList& list, const DrawList::Batch& batch, int firstVertex, std::span<const Rect> parts,
                       std::vector<Rect>& pixels);

}  // namespace engine
