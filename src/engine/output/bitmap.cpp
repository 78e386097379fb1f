#include "engine/output/bitmap.h"

#include <algorithm>
#include <cmath>

#include "engine/output/png.h"

namespace engine {
namespace {

/// Averages pixels by how opaque they are.
struct Blend {
    unsigned r = 0, g = 0, b = 0, a = 0;

    void add(Pixel pixel, unsigned weight = 1) {
        r += pixel.r * pixel.a * weight;
        g += pixel.g * pixel.a * weight;
        b += pixel.b * pixel.a * weight;
        a += pixel.a * weight;
    }
    Pixel withAlpha(unsigned alpha) const {
        const auto mean = [this](unsigned total) { return static_cast<std::uint8_t>(a > 0 ? total / a : 0); };
        return {mean(r), mean(g), mean(b), static_cast<std::uint8_t>(alpha)};
    }
};

/// Gives clear pixels their neighbours' colour, or filtering would draw a dark fringe round every shape. Only the rows
/// from `first` to before `end` change.
void bleedEdges(Bitmap& bitmap, int first, int end) {
    for (int y = first; y < end; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a != 0) continue;
            Blend blend;
            for (const int step : {-1, 1}) {
                blend.add(bitmap.nearest(x + step, y));
                blend.add(bitmap.nearest(x, y + step));
            }
            if (blend.a > 0) bitmap.at(x, y) = blend.withAlpha(0);
        }
    }
}

void bleedEdges(Bitmap& bitmap) {
    bleedEdges(bitmap, 0, bitmap.height);
}

/// One row of a picture at two thirds, from two rows of the picture weighed `upper` and 3 - `upper` thirds: the two
/// pixels that each three across make, from the parts of each that they cover. A row of odd width ends on itself.
void thirdOfRows(const Pixel* above, const Pixel* below, unsigned upper, int width, Pixel* out) {
    const int outWidth = reducedSide(width, 1);
    for (int x = 0; x < outWidth; ++x) {
        // Pixel 2k covers the whole of 3k and half of 3k + 1; pixel 2k + 1 the other half, and the whole of 3k + 2.
        const int left = x / 2 * 3 + x % 2;
        const int right = std::min(left + 1, width - 1);
        const unsigned leftWeight = x % 2 == 0 ? 2 : 1;
        Blend blend;
        for (const auto& [line, weight] : {std::pair{above, upper}, std::pair{below, 3 - upper}}) {
            blend.add(line[left], weight * leftWeight);
            blend.add(line[right], weight * (3 - leftWeight));
        }
        out[x] = blend.withAlpha(blend.a / 9);
    }
}

void makeGrey(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    }
}

}  // namespace

int reducedSide(int side, int level) {
    for (int i = 0; i < level / 2; ++i) side = (side + 1) / 2;
    return level % 2 == 0 ? side : (2 * side + 2) / 3;
}

float pixelsPerTexel(int level) {
    return static_cast<float>(1 << (level / 2)) * (level % 2 == 0 ? 1.F : 1.5F);
}

Bitmap load(const std::string& file) {
    Bitmap bitmap;
    const bool read = decodePng(file, [&bitmap](int width, int height) {
        bitmap = Bitmap{width, height};
        return reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
    });
    return read ? std::move(bitmap) : Bitmap{};
}

Bitmap halved(Bitmap source) {
    Bitmap result{(source.width + 1) / 2, (source.height + 1) / 2};
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            Blend blend;
            for (int i = 0; i < 4; ++i) blend.add(source.nearest(2 * x + i % 2, 2 * y + i / 2));
            result.at(x, y) = blend.withAlpha(blend.a / 4);
        }
    }
    return result;
}

Bitmap twoThirds(const Bitmap& source) {
    Bitmap result{reducedSide(source.width, 1), reducedSide(source.height, 1)};
    if (source.pixels.empty()) return result;
    const auto row = [&](int y) {
        return &source.pixels[static_cast<std::size_t>(std::min(y, source.height - 1)) * source.width];
    };
    for (int y = 0; y < result.height; ++y) {
        // As across: row 2k is the whole of 3k and half of 3k + 1, row 2k + 1 the other half and 3k + 2.
        const int top = y / 2 * 3 + y % 2;
        thirdOfRows(row(top), row(top + 1), y % 2 == 0 ? 2 : 1, source.width, &result.at(0, y));
    }
    return result;
}

Opacity opaqueOfSize(int width, int height) {
    Opacity opacity{.width = width, .height = height};
    if (width > 0 && height > 0) {
        opacity.opaque.set();
        opacity.clear.set();
    }
    return opacity;
}

void learnRow(Opacity& opacity, const Pixel* row, int y) {
    const int cells = Opacity::cells;
    for (int x = 0; x < opacity.width; ++x) {
        const auto cell = static_cast<std::size_t>(y * cells / opacity.height * cells + x * cells / opacity.width);
        if (row[x].a != 255) opacity.opaque.reset(cell);
        if (row[x].a != 0) opacity.clear.reset(cell);
    }
}

Opacity opacityOf(const Bitmap& bitmap) {
    Opacity opacity = opaqueOfSize(bitmap.width, bitmap.height);
    if (bitmap.pixels.empty()) return {};
    for (int y = 0; y < bitmap.height; ++y)
        learnRow(opacity, &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width], y);
    return opacity;
}

Bitmap finished(Bitmap bitmap, bool grey) {
    bleedEdges(bitmap);
    if (grey) makeGrey(bitmap);
    return bitmap;
}

bool Opacity::within(Rect part, int level) const {
    if (width <= 0 || height <= 0) return false;
    // Filtering blends the pixels beside those drawn, and each pixel of a reduced picture blends those it was made of:
    // up to one and a half of its pixels beyond the part, each of them made of the whole picture's, and a size rounded
    // up at each halving spreads its pixels a little wider over the picture.
    const float margin = 2.5F * pixelsPerTexel(level);
    const auto cell = [](float at, float side, float by) {
        return std::clamp(static_cast<int>(std::floor((at * side + by) * cells / side)), 0, cells - 1);
    };
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    for (int row = cell(part.min.y, h, -margin); row <= cell(part.max.y, h, margin); ++row) {
        for (int column = cell(part.min.x, w, -margin); column <= cell(part.max.x, w, margin); ++column) {
            if (!opaque[static_cast<std::size_t>(row * cells + column)]) return false;
        }
    }
    return true;
}

void Opacity::inkedWithin(Rect part, int level, std::vector<Rect>& inked) const {
    if (width <= 0 || height <= 0 || part.empty()) return;
    // The margin of `within`, in fractions of the picture.
    const float margin = 2.5F * pixelsPerTexel(level);
    const Vec2 by{margin / static_cast<float>(width), margin / static_cast<float>(height)};
    const auto first = [](float at) { return std::clamp(static_cast<int>(std::floor(at * cells)), 0, cells - 1); };
    const auto last = [](float at) { return std::clamp(static_cast<int>(std::ceil(at * cells)), 1, cells); };
    const int left = first(part.min.x - by.x);
    const int right = last(part.max.x + by.x);
    const int top = first(part.min.y - by.y);
    const int bottom = last(part.max.y + by.y);
    const auto span = [&](int row) {
        int from = right;
        int to = left;
        for (int column = left; column < right; ++column) {
            if (clear[static_cast<std::size_t>(row * cells + column)]) continue;
            from = std::min(from, column);
            to = column + 1;
        }
        return std::pair{from, to};
    };
    const auto fraction = [](int cell) { return static_cast<float>(cell) / cells; };
    for (int row = top; row < bottom;) {
        const auto [from, to] = span(row);
        int end = row + 1;
        while (end < bottom && span(end) == std::pair{from, to}) ++end;
        if (from < to) {
            const Rect reached{{fraction(from) - by.x, fraction(row) - by.y},
                               {fraction(to) + by.x, fraction(end) + by.y}};
            if (const Rect kept = reached.intersect(part); !kept.empty()) inked.push_back(kept);
        }
        row = end;
    }
}

Strips::Strips(int width, int level, bool grey, Give give) : grey_(grey), give_(std::move(give)) {
    for (int i = 0; i < level / 2; ++i) {
        halving_.push_back({Bitmap{width, 1}});
        width = (width + 1) / 2;
    }
    if (level % 2 != 0) {
        thirds_.emplace(Thirds{Bitmap{width, 2}});
        width = reducedSide(width, 1);
    }
    rows_ = std::max<int>(1, static_cast<int>((stripBytes - 1) / (sizeof(Pixel) * width) + 1));
    // A clear row above the first, and room below the strip for the row that follows it.
    strip_ = Bitmap{width, rows_ + 2};
}

bool Strips::end() {
    for (std::size_t stage = 0; stage < halving_.size(); ++stage) {
        // A picture of odd height ends with a row that is halved with itself.
        Halving& halving = halving_[stage];
        if (halving.held && !add(nullptr, stage, true)) return false;
    }
    if (!endThirds()) return false;
    if (held_ == 0) return true;
    std::fill_n(&strip_.at(0, held_ + 1), strip_.width, Pixel{});
    return send(held_);
}

bool Strips::add(const Pixel* row, std::size_t stage, bool alone) {
    if (stage < halving_.size()) {
        Halving& halving = halving_[stage];
        const int width = halving.above.width;
        if (!alone && !halving.held) {
            std::copy_n(row, width, halving.above.pixels.begin());
            halving.held = true;
            return true;
        }
        halving.held = false;
        const Pixel* above = halving.above.pixels.data();
        const Pixel* below = alone ? above : row;
        Bitmap half{(width + 1) / 2, 1};
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            Blend blend;
            for (const Pixel* line : {above, below}) {
                blend.add(line[2 * x]);
                blend.add(line[right]);
            }
            half.pixels[x] = blend.withAlpha(blend.a / 4);
        }
        return add(half.pixels.data(), stage + 1);
    }
    return thirds_ ? addThird(row) : store(row);
}

bool Strips::addThird(const Pixel* row) {
    Thirds& thirds = *thirds_;
    if (thirds.held < 2) {
        std::copy_n(row, thirds.rows.width, &thirds.rows.at(0, thirds.held++));
        return true;
    }
    // As `twoThirds` does: the first row of two is the whole of the first and half the second, the other the rest.
    thirds.held = 0;
    Bitmap made{strip_.width, 1};
    thirdOfRows(&thirds.rows.at(0, 0), &thirds.rows.at(0, 1), 2, thirds.rows.width, made.pixels.data());
    if (!store(made.pixels.data())) return false;
    thirdOfRows(&thirds.rows.at(0, 1), row, 1, thirds.rows.width, made.pixels.data());
    return store(made.pixels.data());
}

bool Strips::endThirds() {
    if (!thirds_ || thirds_->held == 0) return true;
    // The last rows end on themselves, as `twoThirds` ends a picture whose height is not a multiple of three.
    Thirds& thirds = *thirds_;
    const Pixel* first = &thirds.rows.at(0, 0);
    const Pixel* second = thirds.held == 2 ? &thirds.rows.at(0, 1) : first;
    thirds.held = 0;
    Bitmap made{strip_.width, 1};
    thirdOfRows(first, second, 2, thirds.rows.width, made.pixels.data());
    if (!store(made.pixels.data())) return false;
    if (second == first) return true;
    thirdOfRows(second, second, 1, thirds.rows.width, made.pixels.data());
    return store(made.pixels.data());
}

bool Strips::store(const Pixel* row) {
    std::copy_n(row, strip_.width, &strip_.at(0, 1 + held_++));
    if (held_ <= rows_) return true;
    // The strip's last row is the row above the next strip, and the row below it begins the next.
    if (!send(rows_)) return false;
    std::copy_n(&strip_.at(0, rows_), 2 * strip_.width, &strip_.at(0, 0));
    held_ = 1;
    return true;
}

bool Strips::send(int rows) {
    bleedEdges(strip_, 1, rows + 1);
    Bitmap strip{strip_.width, rows};
    std::copy_n(&strip_.at(0, 1), strip.pixels.size(), strip.pixels.begin());
    if (grey_) makeGrey(strip);
    const int first = sent_;
    sent_ += rows;
    return give_(std::move(strip), first);
}

}  // namespace engine
