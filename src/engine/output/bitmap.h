#pragma once

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// Pictures in memory, on their way to the driver: read, reduced, bled and greyed, whole or a strip at a time, and
/// where they are opaque.

/// The sizes that a picture is drawn from, by level: each is two thirds or three quarters of the one before, so that
/// a picture is drawn from one about the size it is shown at, as every picture at two thirds of its own pixels on a
/// screen 720 pixels wide. Level 2k is the picture halved k times, and level 2k + 1 that at two thirds.
int reducedSide(int side, int level);
/// How many of the whole picture's pixels, across, one pixel at that level is made of.
float pixelsPerTexel(int level);

struct Pixel {
    std::uint8_t r, g, b, a;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<std::size_t>(width) * height);

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel nearest(int x, int y) { return at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)); }
};

/// Where a picture is opaque, and where it is clear: a grid of cells over it, each set if every pixel in it is.
struct Opacity {
    static constexpr int cells = 16;
    int width = 0;
    int height = 0;
    std::bitset<cells * cells> opaque;
    std::bitset<cells * cells> clear;

    /// Whether every pixel that drawing that part of the picture, at that level, can blend is opaque. The part runs
    /// from the picture's top left, in fractions of its size.
    bool within(Rect part, int level) const;
    /// Where drawing that part at that level can blend a pixel that is not clear, and so change what is under it: for
    /// each run of rows of cells alike, the span from the first cell that is not clear to the last, widened as far as
    /// filtering reaches. Adds them to `inked`, in the part's fractions; none for a part clear throughout.
    void inkedWithin(Rect part, int level, std::vector<Rect>& inked) const;
};

/// A PNG file, decoded straight into the bitmap, for a panorama is tens of megabytes; none if it cannot be read.
Bitmap load(const std::string& file);
/// Half as wide and high, each pixel the average of four, by how opaque they are.
Bitmap halved(Bitmap source);
/// Two thirds as wide and high: every three pixels across and down make two, each pixel the average of the parts of
/// the four that it covers, by how opaque they are.
Bitmap twoThirds(const Bitmap& source);
/// Makes a picture ready to become a texture: bled at its clear edges, and greyed if asked.
Bitmap finished(Bitmap bitmap, bool grey);

/// Where a picture of that size is opaque, until its rows say otherwise.
Opacity opaqueOfSize(int width, int height);
/// Clears the cells where a row of the picture has a pixel that is not opaque.
void learnRow(Opacity& opacity, const Pixel* row, int y);
/// Where the picture is opaque, cell by cell.
Opacity opacityOf(const Bitmap& bitmap);

/// Rows of a picture, top first, reduced to a level, bled and greyed as `halved`, `twoThirds` and `finished` would the
/// whole picture, and handed on in strips of about `stripBytes`. Halving needs two rows, two thirds three, and bleeding
/// a row the rows on either side of it;
/// a clear pixel lends no colour, so a row already bled is as good a neighbour as before, and what lies beyond an edge
/// may be any clear pixel.
class Strips {
public:
    static constexpr std::size_t stripBytes = std::size_t{1} << 20;
    /// `give` takes each strip and the picture's row that it begins at, and may stop the reading.
    using Give = std::function<bool(Bitmap strip, int first)>;

    Strips(int width, int level, bool grey, Give give);

    bool add(const Pixel* row) { return add(row, 0); }
    /// After the last row.
    bool end();

private:
    struct Halving {
        Bitmap above;
        bool held = false;
    };

    struct Thirds {
        Bitmap rows;
        int held = 0;
    };

    bool add(const Pixel* row, std::size_t stage, bool alone = false);
    /// Past the halving, rows go three by three to two.
    bool addThird(const Pixel* row);
    bool endThirds();
    bool store(const Pixel* row);
    bool send(int rows);

    bool grey_;
    Give give_;
    std::vector<Halving> halving_;
    std::optional<Thirds> thirds_;
    int rows_ = 1;
    Bitmap strip_;
    int held_ = 0;
    int sent_ = 0;
};

}  // namespace engine
