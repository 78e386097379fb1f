#include "engine/output/textures.h"

#include <SDL.h>
#include <malloc.h>

#include <bit>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/output/png.h"

namespace engine {
namespace {

constexpr std::int64_t framesKeptUnused = 600;
constexpr int mmapThreshold = 1 << 20;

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

/// Averages pixels by how opaque they are.
struct Blend {
    unsigned r = 0, g = 0, b = 0, a = 0;

    void add(Pixel pixel) {
        r += pixel.r * pixel.a;
        g += pixel.g * pixel.a;
        b += pixel.b * pixel.a;
        a += pixel.a;
    }
    Pixel withAlpha(unsigned alpha) const {
        const auto mean = [this](unsigned total) { return static_cast<std::uint8_t>(a > 0 ? total / a : 0); };
        return {mean(r), mean(g), mean(b), static_cast<std::uint8_t>(alpha)};
    }
};

/// A panorama is tens of megabytes: it is decoded straight into the bitmap.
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

/// Gives clear pixels their neighbours' colour, or filtering would draw a dark fringe round every shape.
void bleedEdges(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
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

Bitmap spriteBitmap(const TextureKey& key, const Assets& assets) {
    Bitmap bitmap = load(assets.file(key.sprite->path + ".png"));
    if (bitmap.pixels.empty()) reportMissing("picture file", key.sprite->path);
    for (int i = 0; i < key.reduction; ++i) bitmap = halved(std::move(bitmap));
    bleedEdges(bitmap);
    if (key.grey) {
        for (Pixel& pixel : bitmap.pixels) {
            pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        }
    }
    return bitmap;
}

/// What a texture will hold, known before its picture is read.
std::size_t bytesOf(const TextureKey& key) {
    if (!key.sprite) return std::size_t{AtlasPage::side} * AtlasPage::side * sizeof(Pixel);
    auto width = static_cast<std::size_t>(std::lround(key.sprite->size.x * key.sprite->density));
    auto height = static_cast<std::size_t>(std::lround(key.sprite->size.y * key.sprite->density));
    for (int i = 0; i < key.reduction; ++i) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
    }
    return width * height * sizeof(Pixel);
}

/// The rows of a glyph page's texture: those that hold glyphs, rounded up to a power of two as the page fills. The
/// driver clears a new texture, which for a whole page takes milliseconds, and most screens use only its top.
int textureRows(const AtlasPage& page) {
    constexpr int fewestRows = 64;
    return std::min(AtlasPage::side,
                    static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(page.rowsUsed, fewestRows)))));
}

/// Only the rows that hold glyphs: the texture's other rows are never drawn from.
Bitmap pageBitmap(const AtlasPage& page) {
    Bitmap bitmap{AtlasPage::side, page.rowsUsed};
    std::transform(page.coverage.begin(), page.coverage.begin() + std::ssize(bitmap.pixels), bitmap.pixels.begin(),
                   [](std::uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
    return bitmap;
}

}  // namespace

Textures::Textures(SDL_Renderer* renderer, Options options) : renderer_(renderer), options_(options) {
    // A picture passes through buffers of megabytes. Past the first large one freed, the allocator would keep such
    // buffers for later instead of giving them back, and a scene switch would leave its pictures' worth behind.
    mallopt(M_MMAP_THRESHOLD, mmapThreshold);
}

void Textures::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* Textures::get(const TextureKey& key, Assets& assets) {
    if (!key.sprite && key.glyphPage < 0) return nullptr;
    Entry& entry = entries_[key];
    entry.lastUsed = frame_;
    const AtlasPage* page = key.sprite ? nullptr : &assets.fonts().pages().at(key.glyphPage);
    const std::uint64_t revision = page ? page->revision : 1;
    if (revision == std::exchange(entry.revision, revision)) return entry.texture.get();

    // Room is made before the picture is read, so that the pictures that go are not alive beside it.
    // The driver lets go of a texture's memory only once the commands queued before it was dropped have run.
    if (!entry.texture && dropUnused(bytesOf(key))) SDL_RenderFlush(renderer_);
    const Bitmap bitmap = page ? pageBitmap(*page) : spriteBitmap(key, assets);
    const int height = page ? textureRows(*page) : bitmap.height;
    if (entry.texture && entry.rows < height) {
        // The page has outgrown its texture.
        bytes_ -= entry.bytes;
        entry.texture.reset();
    }
    if (!entry.texture) {
        entry.rows = height;
        entry.texture.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, height));
        entry.bytes = entry.texture ? static_cast<std::size_t>(bitmap.width) * height * sizeof(Pixel) : 0;
        bytes_ += entry.bytes;
    }
    if (entry.texture && !bitmap.pixels.empty()) {
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        const SDL_Rect rows{0, 0, bitmap.width, bitmap.height};
        SDL_UpdateTexture(entry.texture.get(), &rows, bitmap.pixels.data(),
                          bitmap.width * static_cast<int>(sizeof(Pixel)));
    }
    return entry.texture.get();
}

void Textures::beginFrame(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches) {
        if (const auto found = entries_.find(batch.texture); found != entries_.end()) found->second.lastUsed = frame_;
    }
}

void Textures::endFrame() {
    // Before the count moves on: until then, the pictures that this frame drew count as in use.
    if ((frame_ + 1) % 60 == 0) dropUnused(0);
    ++frame_;
}

bool Textures::holds(const TextureKey& key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && found->second.texture;
}

bool Textures::dropUnused(std::size_t room) {
    std::vector<std::map<TextureKey, Entry>::iterator> unused;
    for (auto at = entries_.begin(); at != entries_.end(); ++at) {
        if (at->second.lastUsed < frame_) unused.push_back(at);
    }
    std::ranges::sort(unused, std::greater(), [](auto at) { return at->second.bytes; });
    bool dropped = false;
    for (const auto at : unused) {
        if (bytes_ + room <= options_.bytesKept && frame_ - at->second.lastUsed <= framesKeptUnused) continue;
        bytes_ -= at->second.bytes;
        entries_.erase(at);
        dropped = true;
    }
    return dropped;
}

}  // namespace engine
