#pragma once

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// Pictures in memory, on their way to the driver: read, halved, bled and greyed, whole or a strip at a time, and
/// where they are opaque.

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

/// Where a picture is opaque: a grid of cells over it, each set if every pixel in it is.
struct Opacity {
    static constexpr int cells = 16;
    int width = 0;
    int height = 0;
    std::bitset<cells * cells> opaque;

    /// Whether every pixel that drawing that part of the picture, halved that many times, can blend is opaque. The
    /// part runs from the picture's top left, in fractions of its size.
    bool within(Rect part, int reduction) const;
};

/// A PNG file, decoded straight into the bitmap, for a panorama is tens of megabytes; none if it cannot be read.
Bitmap load(const std::string& file);
/// Half as wide and high, each pixel the average of four, by how opaque they are.
Bitmap halved(Bitmap source);
/// Makes a picture ready to become a texture: bled at its clear edges, and greyed if asked.
Bitmap finished(Bitmap bitmap, bool grey);

/// Where a picture of that size is opaque, until its rows say otherwise.
Opacity opaqueOfSize(int width, int height);
/// Clears the cells where a row of the picture has a pixel that is not opaque.
void learnRow(Opacity& opacity, const Pixel* row, int y);
/// Where the picture is opaque, cell by cell.
Opacity opacityOf(const Bitmap& bitmap);

/// Rows of a picture, top first, halved, bled and greyed as `halved` and `finished` would the whole picture, and
/// handed on in strips of about `stripBytes`. Halving needs two rows, and bleeding a row the rows on either side of it;
/// a clear pixel lends no colour, so a row already bled is as good a neighbour as before, and what lies beyond an edge
/// may be any clear pixel.
class Strips {
public:
    static constexpr std::size_t stripBytes = std::size_t{1} << 20;
    /// `give` takes each strip and the picture's row that it begins at, and may stop the reading.
    using Give = std::function<bool(Bitmap strip, int first)>;

    Strips(int width, int reduction, bool grey, Give give);

    bool add(const Pixel* row) { return add(row, 0); }
    /// After the last row.
    bool end();

private:
    struct Halving {
        Bitmap above;
        bool held = false;
    };

    bool add(const Pixel* row, std::size_t stage, bool alone = false);
    bool send(int rows);

    bool grey_;
    Give give_;
    std::vector<Halving> halving_;
    int rows_ = 1;
    Bitmap strip_;
    int held_ = 0;
    int sent_ = 0;
};

}  // namespace engine
