#include "engine/output/textures.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/output/bitmap.h"
#include "engine/output/decoder.h"

namespace engine {
namespace {

constexpr std::int64_t framesKeptUnused = 600;
/// A picture made ready ahead is not dropped to make room for this long after it was last asked for, though nothing
/// draws it: a panel whose pictures were made ready draws none of them while it slides in from above the screen.
constexpr std::int64_t framesKeptAsked = 30;
constexpr int mmapThreshold = 1 << 20;
/// A window waits for pictures of up to this many bytes to be read, on the decoder's threads, for so long in all in a
/// frame; larger ones, and any not read by then, it draws once they have been read.
constexpr std::size_t smallPicture = std::size_t{1} << 20;
/// A panel's first frames also make its glyphs and hand over its pictures: the knights list of sixty stays within two
/// frames' time only with little waiting besides.
constexpr std::chrono::steady_clock::duration longestWaitPerFrame = std::chrono::milliseconds(2);
/// Handing a picture to the driver copies it, a few milliseconds for a backdrop. A window hands over about this many
/// bytes a frame, and at least a row, so that a panorama takes a few frames rather than one long one.
constexpr std::size_t bytesUploadedPerFrame = std::size_t{4} << 20;

/// What a texture will hold, known before its picture is read.
std::size_t bytesOf(const TextureKey& key) {
    if (!key.sprite) return std::size_t{AtlasPage::side} * AtlasPage::side * sizeof(Pixel);
    const auto side = [&](float units) {
        return static_cast<std::size_t>(
            reducedSide(static_cast<int>(std::lround(units * key.sprite->density)), key.reduction));
    };
    return side(key.sprite->size.x) * side(key.sprite->size.y) * sizeof(Pixel);
}

/// What reading a picture takes, before it is reduced.
std::size_t readBytesOf(const TextureKey& key) {
    return bytesOf({.sprite = key.sprite});
}

/// The rows of a glyph page's texture: those that hold glyphs, rounded up to a power of two as the page fills. The
/// driver clears a new texture, which for a whole page takes milliseconds, and most screens use only its top.
int textureRows(const AtlasPage& page) {
    constexpr int fewestRows = 64;
    return std::min(AtlasPage::side,
                    static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(page.rowsUsed, fewestRows)))));
}

/// The rows from `first` down that hold glyphs: the texture's other rows are never drawn from.
Bitmap pageBitmap(const AtlasPage& page, int first) {
    Bitmap bitmap{AtlasPage::side, page.rowsUsed - first};
    const auto from = page.coverage.begin() + std::ptrdiff_t{first} * AtlasPage::side;
    std::transform(from, from + std::ssize(bitmap.pixels), bitmap.pixels.begin(),
                   [](std::uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
    return bitmap;
}

}  // namespace

Textures::Textures(SDL_Renderer* renderer, Options options) : renderer_(renderer), options_(options) {
    // A picture passes through buffers of megabytes. Past the first large one freed, the allocator would keep such
    // buffers for later instead of giving them back, and a scene switch would leave its pictures' worth behind.
    mallopt(M_MMAP_THRESHOLD, mmapThreshold);
}

Textures::~Textures() = default;

void Textures::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* Textures::get(const TextureKey& key, Assets& assets) {
    if (!key.sprite && key.glyphPage < 0) return nullptr;
    Entry& entry = entries_[key];
    entry.lastUsed = frame_;
    if (!key.sprite) return glyphPage(key, entry, assets);
    if (!entry.decoding && (entry.texture || entry.unreadable)) return entry.texture.get();
    if (!entry.decoding) startReading(key, entry, assets);
    if (options_.waits) {
        decoder_->wait(entry.decoding);
    } else if (readBytesOf(key) <= smallPicture && waited_ < longestWaitPerFrame) {
        // A small picture is read in a millisecond or so: a few a frame are not worth a frame without them. But never
        // past the frame's time to wait, as a file can take the disk's whole second to come when it is busy.
        const auto began = std::chrono::steady_clock::now();
        decoder_->waitUntil(*entry.decoding, began + longestWaitPerFrame - waited_);
        waited_ += std::chrono::steady_clock::now() - began;
    }
    if (!decoder_->ready(*entry.decoding) || !upload(key, entry, options_.waits)) return standIn(key);
    return entry.texture.get();
}

int Textures::prepare(const std::vector<TextureKey>& asked, Assets& assets) {
    std::vector<TextureKey> keys;
    for (const TextureKey& key : asked) {
        if (key.sprite) keys.push_back(key);
    }
    std::ranges::sort(keys);
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    // All are in use before any makes room.
    for (const TextureKey& key : keys) entries_[key].lastUsed = entries_[key].lastAsked = frame_;
    int waiting = 0;
    for (const TextureKey& key : keys) {
        Entry& entry = entries_[key];
        if (!entry.decoding && (entry.texture || entry.unreadable)) continue;
        if (!entry.decoding) startReading(key, entry, assets);
        if (!decoder_->ready(*entry.decoding) || !upload(key, entry, false)) ++waiting;
    }
    return waiting;
}

SDL_Texture* Textures::glyphPage(const TextureKey& key, Entry& entry, Assets& assets) {
    const AtlasPage& page = assets.fonts().pages().at(key.glyphPage);
    // The page was forgotten and begun anew since it was last handed over.
    if (page.begun > entry.revision) entry.settled = 0;
    if (page.revision == std::exchange(entry.revision, page.revision)) return entry.texture.get();
    const int height = textureRows(page);
    if (entry.texture && entry.rows < height) {
        // The page has outgrown its texture.
        bytes_ -= entry.bytes;
        entry.texture.reset();
    }
    if (!entry.texture) {
        // The driver lets go of a texture's memory only once the commands queued before it was dropped have run.
        if (dropUnused(bytesOf(key))) SDL_RenderFlush(renderer_);
        entry.rows = height;
        entry.settled = 0;
        entry.texture.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, AtlasPage::side, height));
        entry.bytes = entry.texture ? std::size_t{AtlasPage::side} * height * sizeof(Pixel) : 0;
        bytes_ += entry.bytes;
        if (entry.texture) SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    // Only the rows that may have changed since: those of the shelf that was being filled, and below.
    if (entry.texture && page.rowsUsed > entry.settled) {
        const Bitmap band = pageBitmap(page, entry.settled);
        const SDL_Rect rows{0, entry.settled, band.width, band.height};
        SDL_UpdateTexture(entry.texture.get(), &rows, band.pixels.data(), band.width * static_cast<int>(sizeof(Pixel)));
        entry.settled = page.rowsSettled;
    }
    return entry.texture.get();
}

void Textures::startReading(const TextureKey& key, Entry& entry, Assets& assets) {
    if (!decoder_) decoder_ = std::make_unique<Decoder>();
    const std::size_t bytes = bytesOf(key);
    // Room is made before the picture is read, so that the pictures that go are not alive beside it.
    if (dropUnused(bytesComing_ + bytes)) SDL_RenderFlush(renderer_);
    bytesComing_ += bytes;
    // Sizes of a picture asked for while it is being read are made from the same reading, of the whole picture. A
    // large one is read again for each size, a strip at a time, rather than be alive whole beside them: a panel popping
    // in asks for its backdrop in two sizes as it grows, the hall's whole of 14 MB beside its texture of 6.
    const bool large = readBytesOf(key) >= options_.bytesStreamed;
    for (auto at = entries_.lower_bound({.sprite = key.sprite});
         !large && at != entries_.end() && at->first.sprite == key.sprite; ++at) {
        const std::shared_ptr<Decoding>& reading = at->second.decoding;
        if (at->first.grey == key.grey && reading && decoder_->join(*reading, key.reduction)) {
            entry.decoding = reading;
            return;
        }
    }
    entry.decoding = std::make_shared<Decoding>(
        Decoding{.file = assets.file(key.sprite->path + ".png"),
                 .grey = key.grey,
                 .streamedFrom = options_.bytesStreamed,
                 .small = readBytesOf(key) <= smallPicture && readBytesOf(key) < options_.bytesStreamed,
                 .reductions = {key.reduction}});
    decoder_->queue(entry.decoding);
}

bool Textures::upload(const TextureKey& key, Entry& entry, bool whole) {
    Decoding& decoding = *entry.decoding;
    if (decoding.streamed) return uploadStrips(key, entry, whole);
    const Bitmap& bitmap = decoding.bitmaps[key.reduction];
    if (!entry.texture && !make(key, entry, decoding.read, bitmap.width, bitmap.height)) return true;
    const int rows = std::min(bitmap.height - entry.rows, rowsToHand(bitmap.width, whole));
    if (rows > 0) hand(entry, &bitmap.pixels[static_cast<std::size_t>(entry.rows) * bitmap.width], bitmap.width, rows);
    if (entry.rows < bitmap.height) return false;
    entry.opacity = decoding.opacity;
    decoding.bitmaps.erase(key.reduction);
    entry.decoding.reset();
    return true;
}

bool Textures::uploadStrips(const TextureKey& key, Entry& entry, bool whole) {
    Decoding& decoding = *entry.decoding;
    if (const std::shared_ptr<Decoding> job = entry.decoding;
        !entry.texture && !make(key, entry, true, decoding.width, decoding.height)) {
        decoder_->leave(job, key.reduction);
        return true;
    }
    while (entry.rows < decoding.height) {
        auto* const strip = decoder_->strip(decoding, whole);
        if (!strip) break;
        const auto& [first, bitmap] = *strip;
        const int rows = std::min(first + bitmap.height - entry.rows, rowsToHand(bitmap.width, whole));
        if (rows <= 0) break;
        hand(entry, &bitmap.pixels[static_cast<std::size_t>(entry.rows - first) * bitmap.width], bitmap.width, rows);
        if (entry.rows == first + bitmap.height) decoder_->pop(decoding);
    }
    if (entry.rows < decoding.height && !(decoder_->done(decoding) && !decoding.read)) return false;
    if (entry.rows < decoding.height) {
        // The file ended before its last row.
        reportMissing("picture file", key.sprite->path);
        bytes_ -= entry.bytes;
        entry.bytes = 0;
        entry.texture.reset();
        entry.unreadable = true;
        // Its strips still waiting would hold back the reading of every other.
        decoder_->leave(entry.decoding, key.reduction);
    }
    entry.opacity = decoding.opacity;
    entry.decoding.reset();
    return true;
}

bool Textures::make(const TextureKey& key, Entry& entry, bool read, int width, int height) {
    bytesComing_ -= bytesOf(key);
    if (!read) reportMissing("picture file", key.sprite->path);
    entry.texture.reset(
        read ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height) : nullptr);
    entry.unreadable = !entry.texture;
    if (entry.unreadable) {
        entry.decoding->bitmaps.erase(key.reduction);
        entry.decoding.reset();
        return false;
    }
    entry.rows = 0;
    entry.bytes = static_cast<std::size_t>(width) * height * sizeof(Pixel);
    bytes_ += entry.bytes;
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    return true;
}

int Textures::rowsToHand(int width, bool whole) const {
    if (whole) return std::numeric_limits<int>::max();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Pixel);
    return uploaded_ < bytesUploadedPerFrame
               ? std::max(1, static_cast<int>((bytesUploadedPerFrame - uploaded_) / rowBytes))
               : 0;
}

void Textures::hand(Entry& entry, const void* pixels, int width, int rows) {
    const SDL_Rect band{0, entry.rows, width, rows};
    const int rowBytes = width * static_cast<int>(sizeof(Pixel));
    SDL_UpdateTexture(entry.texture.get(), &band, pixels, rowBytes);
    entry.rows += rows;
    uploaded_ += static_cast<std::size_t>(rows) * rowBytes;
}

SDL_Texture* Textures::standIn(const TextureKey& key) {
    // The nearest size at least as large, which is as sharp; failing that, the nearest smaller.
    const auto distance = [&key](int reduction) {
        return reduction <= key.reduction ? key.reduction - reduction : mostReductions + reduction - key.reduction;
    };
    Entry* best = nullptr;
    int nearest = 0;
    for (auto at = entries_.lower_bound({.sprite = key.sprite}); at != entries_.end() && at->first.sprite == key.sprite;
         ++at) {
        const int from = distance(at->first.reduction);
        if (at->first.grey == key.grey && at->second.texture && !at->second.decoding && (!best || from < nearest)) {
            best = &at->second;
            nearest = from;
        }
    }
    if (!best) return nullptr;
    best->lastUsed = frame_;
    return best->texture.get();
}

void Textures::beginFrame(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches) {
        const auto found = entries_.find(batch.texture);
        if (found != entries_.end()) found->second.lastUsed = frame_;
        // The size that stands in for one still being read must not make room for it.
        if (batch.texture.sprite && (found == entries_.end() || found->second.decoding || !found->second.texture))
            standIn(batch.texture);
    }
}

void Textures::endFrame() {
    // A picture being read that this frame no longer asked for is not worth its memory.
    for (auto at = entries_.begin(); at != entries_.end();) {
        const auto next = std::next(at);
        if (at->second.decoding && at->second.lastUsed < frame_) erase(at);
        at = next;
    }
    // Before the count moves on: until then, the pictures that this frame drew count as in use.
    if ((frame_ + 1) % 60 == 0) dropUnused(0);
    ++frame_;
    waited_ = {};
    uploaded_ = 0;
}

Opacity Textures::opacity(const TextureKey& key) const {
    for (auto at = entries_.lower_bound({.sprite = key.sprite}); at != entries_.end() && at->first.sprite == key.sprite;
         ++at) {
        if (at->second.texture && !at->second.decoding) return at->second.opacity;
    }
    return {};
}

bool Textures::holds(const TextureKey& key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && found->second.texture && !found->second.decoding;
}

bool Textures::sharp(const TextureKey& key) const {
    if (const auto found = entries_.find(key); found != entries_.end() && found->second.unreadable) return true;
    for (auto at = entries_.lower_bound({.sprite = key.sprite}); at != entries_.end() && at->first.sprite == key.sprite;
         ++at) {
        if (at->first.grey == key.grey && at->first.reduction <= key.reduction && at->second.texture &&
            !at->second.decoding)
            return true;
    }
    return false;
}

bool Textures::dropUnused(std::size_t room) {
    std::vector<Entries::iterator> unused;
    for (auto at = entries_.begin(); at != entries_.end(); ++at) {
        if (at->second.lastUsed < frame_ && !at->second.decoding) unused.push_back(at);
    }
    std::ranges::sort(unused, std::greater(), [](auto at) { return at->second.bytes; });
    bool dropped = false;
    for (const auto at : unused) {
        const bool askedLately = at->second.lastAsked >= 0 && frame_ - at->second.lastAsked <= framesKeptAsked;
        if ((bytes_ + room <= options_.bytesKept || askedLately) && frame_ - at->second.lastUsed <= framesKeptUnused)
            continue;
        erase(at);
        dropped = true;
    }
    return dropped;
}

void Textures::erase(Entries::iterator at) {
    if (at->second.decoding) {
        decoder_->leave(at->second.decoding, at->first.reduction);
        if (decoder_->done(*at->second.decoding)) at->second.decoding->bitmaps.erase(at->first.reduction);
        if (!at->second.texture) bytesComing_ -= bytesOf(at->first);
    }
    bytes_ -= at->second.bytes;
    entries_.erase(at);
}

}  // namespace engine
