#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/output/damage.h"

struct SDL_Texture;

namespace engine {

class Textures;

/// What a window knows of the frames that it repaints in parts: which quads of the frame are opaque, which replace
/// what is under them and where each can change the pixels under it; the frame shown before, to find what changed;
/// and how each area is painted, from which quad up. It names no call to the driver: the window paints as it says.
class RepaintPlan {
public:
    /// An area to paint on its own: from that vertex of the list up, over the frame's background unless an opaque quad
    /// covers it wholly.
    struct Piece {
        Rect area;
        int firstSeen = 0;
        bool overBackground = true;
    };

    /// Learns a frame just recorded, with its batches' textures (none where there is no picture to draw) and their
    /// versions, and drops from all three the quads that an opaque one drawn after them covers wholly, as a window
    /// covers what is under it, or a picture over the whole screen all of it: nobody could see them, and they would
    /// otherwise be painted, and wherever they move, repainted. Their pictures are still in use.
    void learn(DrawList& list, std::vector<SDL_Texture*>& made, TextureVersions& versions, const Textures& textures);

    /// Where the frame learnt differs from the one shown before, or all of it when none was; a frame that differs
    /// becomes the one shown.
    Damage changes(const DrawList& list, const TextureVersions& versions);
    /// What was shown is lost: the next frame is shown whole.
    void forgetShown() { shown_.reset(); }

    /// The pieces that those areas of the frame learnt are painted in, in the order to paint them: each area from the
    /// last opaque quad that covers it whole, and where a later one covers a good part of it, as a card in a window
    /// covers most of what changes on it, that part from that one, and the rest apart.
    const std::vector<Piece>& pieces(const DrawList& list, const std::vector<Rect>& areas);

    /// Whether the batch, by its index, can touch a pixel of the area; asked only of a frame painted in parts.
    bool reaches(std::size_t batch, Rect area) const { return !batchBounds_[batch].intersect(area).empty(); }
    /// Whether the quad, by first vertex over four, can change a pixel of the area: where its picture is clear, it
    /// draws nothing to see. Asked only of a frame painted in parts.
    bool inksWithin(int quad, Rect area) const;
    /// The pixels that the quad can touch, in a frame painted in parts.
    Rect bounds(int quad) const { return quadBounds_[static_cast<std::size_t>(quad)]; }
    /// Whether the quad replaces what is under it rather than blend with it (`replacingQuads`).
    bool replaces(int quad) const { return replacing_[static_cast<std::size_t>(quad)] != 0; }

private:
    /// Marks the quads whose every pixel is opaque: a plain fill, or a picture where it draws from, at full opacity.
    void findOpaqueQuads(const DrawList& list, const std::vector<SDL_Texture*>& made, const Textures& textures);
    void dropHidden(DrawList& list, std::vector<SDL_Texture*>& made, TextureVersions& versions);
    /// Finds where each quad can change what is under it: its bounds, or, for a large picture with clear cells, as a
    /// logo has round its letters, only where what it draws from is not clear.
    void findInk(const DrawList& list, const std::vector<SDL_Texture*>& made, const Textures& textures);
    /// Finds the pixels that each quad and each batch of the list can touch.
    void measureQuads(const DrawList& list);
    /// Whether more than one batch draws into the part between those vertices: a split that hides less costs more in
    /// the pieces' own fills and draws than it saves.
    bool hidesSeveral(const DrawList& list, int from, int to, Rect part) const;
    void split(const DrawList& list, Rect area, int depth);

    /// Which of the list's quads are opaque, and which replace what is under them, by first vertex over four.
    std::vector<std::uint8_t> opaque_;
    std::vector<std::uint8_t> replacing_;
    /// Where the list's quads can change what is under them, and that of the frame shown.
    Ink ink_;
    Ink shownInk_;
    std::vector<Rect> inkedParts_;
    /// The frame shown, as it was recorded, and the versions of its textures; none while nothing is.
    std::optional<DrawList> shown_;
    TextureVersions shownVersions_;
    /// The list's opaque quads that may cover an area wholly.
    std::vector<Cover> covers_;
    /// While a frame is painted in parts: the pixels that each of the list's quads can touch, and each batch's.
    std::vector<Rect> quadBounds_;
    std::vector<Rect> batchBounds_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
