#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Assets;

/// The Latin typeface of a text. Whatever it lacks comes from the Chinese one.
enum class Typeface : std::uint8_t { Body, Display };

struct Glyph {
    std::uint8_t face = 0;
    /// 0 when no face has the character.
    std::uint32_t index = 0;
    /// In units of the font size.
    float advance = 0;
};

/// A glyph drawn into an atlas page. All in pixels, y down.
struct GlyphImage {
    int page = 0;
    Rect source;
    /// From the pen to the image's top left.
    Vec2 offset;
};

/// The coverage of many glyphs, a byte a pixel.
struct AtlasPage {
    static constexpr int side = 1024;

    std::vector<std::uint8_t> coverage = std::vector<std::uint8_t>(std::size_t{side} * side);
    /// Glyphs fill a page from the top: below these rows it is empty.
    int rowsUsed = 0;
    /// They go on shelves, left to right: the rows above the shelf being filled no longer change.
    int rowsSettled = 0;
    /// Changes whenever the coverage does.
    std::uint64_t revision = 0;
    /// The revision at which the page was begun: a later page with its place, after the pages are forgotten, has a
    /// later one.
    std::uint64_t begun = 0;
};

/// Glyph metrics that do not depend on the screen, and glyph images at the size they are shown at.
class Fonts {
public:
    explicit Fonts(const Assets& assets);
    ~Fonts();

    /// Opens every typeface now rather than at its first glyph: the Chinese ones take milliseconds.
    void openFaces();

    Glyph glyph(char32_t character, Typeface typeface, bool traditional);
    /// In units of the font size.
    float kerning(Glyph left, Glyph right) const;
    /// With an outline, the image is the glyph grown by that many pixels.
    const GlyphImage& image(Glyph glyph, float pixelSize, float outlinePixels);
    const std::vector<AtlasPage>& pages() const;
    /// Forgets all images when they take too much room. Call between frames.
    void trim();

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace engine
