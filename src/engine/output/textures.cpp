#include "engine/output/textures.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/output/png.h"

namespace engine {
namespace {

constexpr std::int64_t framesKeptUnused = 600;
constexpr int mmapThreshold = 1 << 20;
/// Reading a picture is mostly inflating and filtering its rows, one core's work. Two at a time keep the pictures
/// that are being read within the memory of one panorama and a backdrop.
constexpr int decoderThreads = 2;
/// A window waits for pictures of up to this many bytes as read, for at most so long a frame; larger ones, and any
/// past that, it draws once they have been read.
constexpr std::size_t smallPicture = std::size_t{1} << 20;
constexpr std::chrono::steady_clock::duration longestWaitPerFrame = std::chrono::milliseconds(4);
/// Handing a picture to the driver copies it, a few milliseconds for a backdrop. A window hands over about this many
/// bytes a frame, and at least a row, so that a panorama takes a few frames rather than one long one.
constexpr std::size_t bytesUploadedPerFrame = std::size_t{4} << 20;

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

/// Where the picture is opaque, cell by cell.
Opacity opacityOf(const Bitmap& bitmap) {
    Opacity opacity{.width = bitmap.width, .height = bitmap.height};
    if (bitmap.pixels.empty()) return opacity;
    opacity.opaque.set();
    for (int y = 0; y < bitmap.height; ++y) {
        const int row = y * Opacity::cells / bitmap.height;
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x].a != 255) {
                opacity.opaque.reset(
                    static_cast<std::size_t>(row * Opacity::cells + x * Opacity::cells / bitmap.width));
            }
        }
    }
    return opacity;
}

/// Makes a picture ready to become a texture.
Bitmap finished(Bitmap bitmap, bool grey) {
    bleedEdges(bitmap);
    if (grey) {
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

/// What reading a picture takes, before it is halved.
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

/// Only the rows that hold glyphs: the texture's other rows are never drawn from.
Bitmap pageBitmap(const AtlasPage& page) {
    Bitmap bitmap{AtlasPage::side, page.rowsUsed};
    std::transform(page.coverage.begin(), page.coverage.begin() + std::ssize(bitmap.pixels), bitmap.pixels.begin(),
                   [](std::uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
    return bitmap;
}

}  // namespace

/// A picture being read on one of the decoder's threads, once for every size of it that is asked for meanwhile: as a
/// panel pops up, each frame asks for its pictures a size larger.
struct Decoding {
    std::string file;
    bool grey = false;
    // Guarded by the decoder's lock.
    /// The reductions asked for, until the picture has been read and they are made.
    std::vector<int> reductions;
    bool started = false;
    bool sized = false;
    bool done = false;
    // Written by whoever reads the picture, and then, once `done`, only by the caller's thread.
    std::map<int, Bitmap> bitmaps;
    bool read = false;
    Opacity opacity;
};

/// Reads pictures on threads of its own, the newest asked first, the one most likely to be still wanted.
class Decoder {
public:
    Decoder() {
        for (int i = 0; i < decoderThreads; ++i) threads_.emplace_back([this] { work(); });
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void queue(std::shared_ptr<Decoding> job) {
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    /// Adds a size to a picture being read, unless its sizes are already being made.
    bool join(Decoding& job, int reduction) {
        const std::scoped_lock lock(mutex_);
        if (job.sized) return false;
        job.reductions.push_back(reduction);
        return true;
    }
    /// A size no longer wanted; a picture with none left is not read, unless a thread has already begun.
    void leave(const std::shared_ptr<Decoding>& job, int reduction) {
        const std::scoped_lock lock(mutex_);
        if (const auto found = std::ranges::find(job->reductions, reduction); found != job->reductions.end())
            job->reductions.erase(found);
        if (job->reductions.empty()) std::erase(queue_, job);
    }
    bool done(const Decoding& job) {
        const std::scoped_lock lock(mutex_);
        return job.done;
    }
    /// Until the picture is read; one that no thread has begun is read here rather than waited for.
    void wait(const std::shared_ptr<Decoding>& job) {
        std::unique_lock lock(mutex_);
        if (!job->started) {
            std::erase(queue_, job);
            run(lock, *job);
        }
        finished_.wait(lock, [&] { return job->done; });
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            const std::shared_ptr<Decoding> job = std::move(queue_.back());
            queue_.pop_back();
            run(lock, *job);
        }
    }
    void run(std::unique_lock<std::mutex>& lock, Decoding& job) {
        job.started = true;
        lock.unlock();
        Bitmap bitmap = load(job.file);
        lock.lock();
        job.sized = true;
        std::vector<int> reductions = job.reductions;
        lock.unlock();
        job.read = !bitmap.pixels.empty();
        job.opacity = opacityOf(bitmap);
        std::ranges::sort(reductions);
        reductions.erase(std::ranges::unique(reductions).begin(), reductions.end());
        // Each size is halved from the one before, as it would be from the whole picture.
        int reduction = 0;
        const auto halveTo = [&](int wanted) {
            for (; reduction < wanted; ++reduction) bitmap = halved(std::move(bitmap));
        };
        for (auto wanted = reductions.begin(); wanted != reductions.end() && wanted + 1 != reductions.end(); ++wanted) {
            halveTo(*wanted);
            job.bitmaps[*wanted] = finished(bitmap, job.grey);
        }
        if (!reductions.empty()) {
            halveTo(reductions.back());
            job.bitmaps[reductions.back()] = finished(std::move(bitmap), job.grey);
        }
        lock.lock();
        job.done = true;
        finished_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<std::shared_ptr<Decoding>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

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
    if (options_.waits || (readBytesOf(key) <= smallPicture && waited_ < longestWaitPerFrame)) {
        // A small picture is read in a millisecond or so: a few a frame are not worth a frame without them.
        const auto began = std::chrono::steady_clock::now();
        decoder_->wait(entry.decoding);
        waited_ += std::chrono::steady_clock::now() - began;
    }
    if (!decoder_->done(*entry.decoding) || !upload(key, entry, options_.waits)) return standIn(key);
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
    for (const TextureKey& key : keys) entries_[key].lastUsed = frame_;
    int waiting = 0;
    for (const TextureKey& key : keys) {
        Entry& entry = entries_[key];
        if (!entry.decoding && (entry.texture || entry.unreadable)) continue;
        if (!entry.decoding) startReading(key, entry, assets);
        if (!decoder_->done(*entry.decoding) || !upload(key, entry, false)) ++waiting;
    }
    return waiting;
}

SDL_Texture* Textures::glyphPage(const TextureKey& key, Entry& entry, Assets& assets) {
    const AtlasPage& page = assets.fonts().pages().at(key.glyphPage);
    if (page.revision == std::exchange(entry.revision, page.revision)) return entry.texture.get();
    const Bitmap bitmap = pageBitmap(page);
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

void Textures::startReading(const TextureKey& key, Entry& entry, Assets& assets) {
    if (!decoder_) decoder_ = std::make_unique<Decoder>();
    const std::size_t bytes = bytesOf(key);
    // Room is made before the picture is read, so that the pictures that go are not alive beside it.
    if (dropUnused(bytesComing_ + bytes)) SDL_RenderFlush(renderer_);
    bytesComing_ += bytes;
    for (auto at = entries_.lower_bound({.sprite = key.sprite}); at != entries_.end() && at->first.sprite == key.sprite;
         ++at) {
        const std::shared_ptr<Decoding>& reading = at->second.decoding;
        if (at->first.grey == key.grey && reading && decoder_->join(*reading, key.reduction)) {
            entry.decoding = reading;
            return;
        }
    }
    entry.decoding = std::make_shared<Decoding>(
        Decoding{.file = assets.file(key.sprite->path + ".png"), .grey = key.grey, .reductions = {key.reduction}});
    decoder_->queue(entry.decoding);
}

bool Textures::upload(const TextureKey& key, Entry& entry, bool whole) {
    Decoding& decoding = *entry.decoding;
    const Bitmap& bitmap = decoding.bitmaps[key.reduction];
    if (!entry.texture) {
        bytesComing_ -= bytesOf(key);
        if (!decoding.read) reportMissing("picture file", key.sprite->path);
        entry.texture.reset(decoding.read ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                                              SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height)
                                          : nullptr);
        entry.unreadable = !entry.texture;
        if (entry.unreadable) {
            decoding.bitmaps.erase(key.reduction);
            entry.decoding.reset();
            return true;
        }
        entry.rows = 0;
        entry.opacity = decoding.opacity;
        entry.bytes = bitmap.pixels.size() * sizeof(Pixel);
        bytes_ += entry.bytes;
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * sizeof(Pixel);
    const int rows = whole
                         ? bitmap.height - entry.rows
                         : std::min(bitmap.height - entry.rows,
                                    uploaded_ < bytesUploadedPerFrame
                                        ? std::max(1, static_cast<int>((bytesUploadedPerFrame - uploaded_) / rowBytes))
                                        : 0);
    if (rows > 0) {
        const SDL_Rect band{0, entry.rows, bitmap.width, rows};
        SDL_UpdateTexture(entry.texture.get(), &band,
                          &bitmap.pixels[static_cast<std::size_t>(entry.rows) * bitmap.width],
                          static_cast<int>(rowBytes));
        entry.rows += rows;
        uploaded_ += rows * rowBytes;
    }
    if (entry.rows < bitmap.height) return false;
    decoding.bitmaps.erase(key.reduction);
    entry.decoding.reset();
    return true;
}

SDL_Texture* Textures::standIn(const TextureKey& key) {
    Entry* best = nullptr;
    int distance = 0;
    for (auto at = entries_.lower_bound({.sprite = key.sprite}); at != entries_.end() && at->first.sprite == key.sprite;
         ++at) {
        const int from = std::abs(at->first.reduction - key.reduction);
        if (at->first.grey == key.grey && at->second.texture && !at->second.decoding && (!best || from < distance)) {
            best = &at->second;
            distance = from;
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

bool Opacity::within(Rect part, int reduction) const {
    if (width <= 0 || height <= 0) return false;
    // Filtering blends the pixels beside those drawn, and each pixel of a halved picture blends those it was made of.
    const float margin = static_cast<float>((1 << reduction) + 1);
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

bool Textures::holds(const TextureKey& key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && found->second.texture && !found->second.decoding;
}

bool Textures::dropUnused(std::size_t room) {
    std::vector<Entries::iterator> unused;
    for (auto at = entries_.begin(); at != entries_.end(); ++at) {
        if (at->second.lastUsed < frame_ && !at->second.decoding) unused.push_back(at);
    }
    std::ranges::sort(unused, std::greater(), [](auto at) { return at->second.bytes; });
    bool dropped = false;
    for (const auto at : unused) {
        if (bytes_ + room <= options_.bytesKept && frame_ - at->second.lastUsed <= framesKeptUnused) continue;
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
