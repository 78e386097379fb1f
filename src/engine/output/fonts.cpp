/*
 * Finds the glyph for a character and draws it, once for each size and outline, into shared atlas
 * pages. `glyph` gives a face and an index, `kerning` the shift between two glyphs, and `image`
 * the pixels, which `render` draws and `pack` places on the last page. Glyphs and images are
 * cached in `Library`, which also holds the FreeType handles. Once there are too many pages,
 * `trim` drops them with their images, and page numbers and image references from before it no
 * longer hold.
 */
#include "engine/output/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <array>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/core/assets.h"

namespace engine {
namespace {

struct FaceSource {
    const char* path;
    int indexInFile;
};

// Places in `faceSources`, whose order must match: the two before them are the values of
// `Typeface`, cast to a number. `kerning` also counts on the Latin faces coming first.
constexpr std::uint8_t simplifiedFace = 2;
constexpr std::uint8_t traditionalFace = 3;
constexpr std::array<FaceSource, 4> faceSources{
    {{"Fonts/body.ttf", 0}, {"Fonts/display.ttf", 0}, {"Fonts/cjk.ttc", 2}, {"Fonts/cjk.ttc", 3}}};

// A page takes 1024 * 1024 bytes, so four come to 4 MiB; with a fifth, the next `trim` starts
// over.
constexpr std::size_t mostPages = 4;
constexpr int glyphSpacing = 2;
constexpr float largestPixelSize = 400;

}  // namespace

struct Fonts::Library {
    const Assets& assets;
    FT_Library freetype = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, faceSources.size()> faces{};
    std::unordered_map<std::uint32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, GlyphImage> images;
    std::vector<AtlasPage> pages;
    std::uint64_t revisions = 0;
    // Glyphs are packed left to right on shelves.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;

    FT_Face face(std::uint8_t number) {
        const FaceSource& source = faceSources.at(number);
        if (!faces[number] &&
            FT_New_Face(freetype, assets.file(source.path).c_str(), source.indexInFile, &faces[number]) != 0) {
            throw std::runtime_error("cannot open the font " + assets.file(source.path));
        }
        return faces[number];
    }

    Glyph lookUp(char32_t character, std::uint8_t number) {
        FT_Face opened = face(number);
        const FT_UInt index = FT_Get_Char_Index(opened, character);
        // Unscaled, the advance is in the face's own units and needs no size to be set: 1024 units
        // at 2048 to the em give 0.5.
        FT_Fixed advance = 0;
        FT_Get_Advance(opened, index, FT_LOAD_NO_SCALE, &advance);
        return {number, index, static_cast<float>(advance) / static_cast<float>(opened->units_per_EM)};
    }

    GlyphImage pack(const FT_BitmapGlyphRec& rendered) {
        const auto width = static_cast<int>(rendered.bitmap.width);
        const auto height = static_cast<int>(rendered.bitmap.rows);
        // The next shelf begins below the tallest glyph of this one: after a shelf at row 2 with a
        // glyph 30 rows high, it is at row 34.
        if (shelfX + width + glyphSpacing > AtlasPage::side) {
            shelfY += std::exchange(shelfHeight, 0) + glyphSpacing;
            shelfX = glyphSpacing;
        }
        // After `trim` there is no page, and the shelf's old place is reset here. `revisions`
        // counts on regardless, so a new page differs from a forgotten one of the same number.
        if (pages.empty() || shelfY + height + glyphSpacing > AtlasPage::side) {
            pages.emplace_back().begun = ++revisions;
            shelfX = shelfY = glyphSpacing;
            shelfHeight = 0;
        }
        AtlasPage& page = pages.back();
        page.rowsSettled = shelfY;
        for (std::ptrdiff_t row = 0; row < height; ++row) {
            std::copy_n(rendered.bitmap.buffer + row * rendered.bitmap.pitch, width,
                        page.coverage.begin() + (shelfY + row) * AtlasPage::side + shelfX);
        }
        page.rowsUsed = std::max(page.rowsUsed, shelfY + height + glyphSpacing);
        page.revision = ++revisions;

        const auto vector = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
        const Rect source{vector(shelfX, shelfY), vector(shelfX + width, shelfY + height)};
        shelfX += width + glyphSpacing;
        shelfHeight = std::max(shelfHeight, height);
        return {static_cast<int>(pages.size()) - 1, source, vector(rendered.left, -rendered.top)};
    }

    /// Sizes are in 64ths of a pixel.
    GlyphImage render(Glyph glyph, long size, long outline) {
        FT_Face opened = face(glyph.face);
        FT_Glyph shape = nullptr;
        // At 72 dots to the inch a point is a pixel. Embedded bitmaps are refused, as the stroker
        // needs an outline.
        if (FT_Set_Char_Size(opened, 0, size, 72, 72) != 0 ||
            FT_Load_Glyph(opened, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(opened->glyph, &shape) != 0) {
            return {};
        }
        if (outline > 0) {
            FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&shape, stroker, 0, 1);
        }
        GlyphImage image;
        // On success the bitmap takes the outline's place in `shape` and the outline is freed; on
        // failure the outline stays. Either way one glyph is left to free below.
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            image = pack(*reinterpret_cast<FT_BitmapGlyph>(shape));
        }
        FT_Done_Glyph(shape);
        return image;
    }
};

Fonts::Fonts(const Assets& assets) : library_(new Library{assets}) {
    if (FT_Init_FreeType(&library_->freetype) != 0 || FT_Stroker_New(library_->freetype, &library_->stroker) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
}

Fonts::~Fonts() {
    // The stroker goes first, as it lives in the library's memory. FreeType closes the open faces
    // along with the library.
    FT_Stroker_Done(library_->stroker);
    FT_Done_FreeType(library_->freetype);
}

void Fonts::openFaces() {
    for (std::uint8_t number = 0; number < faceSources.size(); ++number) library_->face(number);
}

Glyph Fonts::glyph(char32_t character, Typeface typeface, bool traditional) {
    const auto latinFace = static_cast<std::uint8_t>(typeface);
    // 'A', which is 65, in `Display` and simplified gives 65 * 4 + 2 = 262. A character that no
    // face has is remembered too, with index 0.
    const std::uint32_t key = character << 2 | latinFace << 1 | (traditional ? 1 : 0);
    if (const auto known = library_->glyphs.find(key); known != library_->glyphs.end()) return known->second;
    Glyph found = library_->lookUp(character, latinFace);
    if (found.index == 0) found = library_->lookUp(character, traditional ? traditionalFace : simplifiedFace);
    return library_->glyphs[key] = found;
}

float Fonts::kerning(Glyph left, Glyph right) const {
    if (left.face != right.face || left.face >= simplifiedFace || left.index == 0) return 0;
    FT_Face face = library_->face(left.face);
    FT_Vector shift{};
    FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &shift);
    return static_cast<float>(shift.x) / static_cast<float>(face->units_per_EM);
}

const GlyphImage& Fonts::image(Glyph glyph, float pixelSize, float outlinePixels) {
    // Quarter pixels let close sizes share an image: 20.3 becomes 81 quarters, drawn at 81 * 16 =
    // 1296 64ths, or 20.25 pixels. The clamps also keep the fields of the key apart: at most 1600
    // quarters from bit 12 up, and 200 below it.
    const long sizeQuarters = std::lround(std::clamp(pixelSize, 1.F, largestPixelSize) * 4);
    const long outlineQuarters = std::lround(std::clamp(outlinePixels, 0.F, largestPixelSize / 8) * 4);
    const std::uint64_t key =
        std::uint64_t{glyph.index} << 32 | glyph.face << 28 | sizeQuarters << 12 | outlineQuarters;
    const auto [place, isNew] = library_->images.try_emplace(key);
    // A glyph that FreeType cannot render keeps its empty image, and is not tried again until
    // `trim`. Later insertions leave references to the map's values valid.
    if (isNew) place->second = library_->render(glyph, sizeQuarters * 16, outlineQuarters * 16);
    return place->second;
}

const std::vector<AtlasPage>& Fonts::pages() const {
    return library_->pages;
}

void Fonts::trim() {
    if (library_->pages.size() <= mostPages) return;
    // Images name their page by number, so both go together; the metrics in `glyphs` name none and
    // stay.
    library_->pages.clear();
    library_->images.clear();
}

}  // namespace engine
