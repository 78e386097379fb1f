#include "engine/output/textures.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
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
/// A picture read a strip at a time hands over strips of about this many bytes. Past `bytesAhead` of them waiting for
/// the driver, of all the pictures being read, a reader waits for its strips to be taken: a frame takes no more.
constexpr std::size_t stripBytes = std::size_t{1} << 20;
constexpr std::size_t bytesAhead = bytesUploadedPerFrame;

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

/// Where a picture of that size is opaque, until its rows say otherwise.
Opacity opaqueOfSize(int width, int height) {
    Opacity opacity{.width = width, .height = height};
    if (width > 0 && height > 0) opacity.opaque.set();
    return opacity;
}

/// Clears the cells where a row of the picture has a pixel that is not opaque.
void learnRow(Opacity& opacity, const Pixel* row, int y) {
    const int cells = Opacity::cells;
    for (int x = 0; x < opacity.width; ++x) {
        if (row[x].a != 255)
            opacity.opaque.reset(
                static_cast<std::size_t>(y * cells / opacity.height * cells + x * cells / opacity.width));
    }
}

/// Where the picture is opaque, cell by cell.
Opacity opacityOf(const Bitmap& bitmap) {
    Opacity opacity = opaqueOfSize(bitmap.width, bitmap.height);
    if (bitmap.pixels.empty()) return {};
    for (int y = 0; y < bitmap.height; ++y)
        learnRow(opacity, &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width], y);
    return opacity;
}

void makeGrey(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    }
}

void bleedEdges(Bitmap& bitmap) {
    bleedEdges(bitmap, 0, bitmap.height);
}

/// Makes a picture ready to become a texture.
Bitmap finished(Bitmap bitmap, bool grey) {
    bleedEdges(bitmap);
    if (grey) makeGrey(bitmap);
    return bitmap;
}

/// Rows of a picture, top first, halved, bled and greyed as `halved` and `finished` would the whole picture, and
/// handed on in strips. Halving needs two rows, and bleeding a row the rows on either side of it; a clear pixel lends
/// no colour, so a row already bled is as good a neighbour as before, and what lies beyond an edge may be any clear
/// pixel.
class Strips {
public:
    /// `give` takes each strip and the picture's row that it begins at, and may stop the reading.
    using Give = std::function<bool(Bitmap strip, int first)>;

    Strips(int width, int reduction, bool grey, Give give) : grey_(grey), give_(std::move(give)) {
        for (int i = 0; i < reduction; ++i) {
            halving_.push_back({Bitmap{width, 1}});
            width = (width + 1) / 2;
        }
        rows_ = std::max<int>(1, static_cast<int>((stripBytes - 1) / (sizeof(Pixel) * width) + 1));
        // A clear row above the first, and room below the strip for the row that follows it.
        strip_ = Bitmap{width, rows_ + 2};
    }

    bool add(const Pixel* row) { return add(row, 0); }
    /// After the last row.
    bool end() {
        for (std::size_t stage = 0; stage < halving_.size(); ++stage) {
            // A picture of odd height ends with a row that is halved with itself.
            Halving& halving = halving_[stage];
            if (halving.held && !add(nullptr, stage, true)) return false;
        }
        if (held_ == 0) return true;
        std::fill_n(&strip_.at(0, held_ + 1), strip_.width, Pixel{});
        return send(held_);
    }

private:
    struct Halving {
        Bitmap above;
        bool held = false;
    };

    bool add(const Pixel* row, std::size_t stage, bool alone = false) {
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
        std::copy_n(row, strip_.width, &strip_.at(0, 1 + held_++));
        if (held_ <= rows_) return true;
        // The strip's last row is the row above the next strip, and the row below it begins the next.
        if (!send(rows_)) return false;
        std::copy_n(&strip_.at(0, rows_), 2 * strip_.width, &strip_.at(0, 0));
        held_ = 1;
        return true;
    }

    bool send(int rows) {
        bleedEdges(strip_, 1, rows + 1);
        Bitmap strip{strip_.width, rows};
        std::copy_n(&strip_.at(0, 1), strip.pixels.size(), strip.pixels.begin());
        if (grey_) makeGrey(strip);
        const int first = sent_;
        sent_ += rows;
        return give_(std::move(strip), first);
    }

    bool grey_;
    Give give_;
    std::vector<Halving> halving_;
    int rows_ = 1;
    Bitmap strip_;
    int held_ = 0;
    int sent_ = 0;
};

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
    /// Whether a picture of one size, read into this many bytes or more, goes to the driver a strip at a time.
    std::size_t streamedFrom = 0;
    // Guarded by the decoder's lock.
    /// The reductions asked for, until the picture has been read and they are made.
    std::vector<int> reductions;
    bool started = false;
    bool sized = false;
    bool done = false;
    /// Read a strip at a time, into a texture of this size; the strips read and not yet taken by the caller's thread.
    bool streamed = false;
    int width = 0;
    int height = 0;
    std::deque<std::pair<int, Bitmap>> strips;
    std::size_t bytesWaiting = 0;
    /// No size is wanted any more: a strip reader stops.
    bool abandoned = false;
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
        taken_.notify_all();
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
    /// A size no longer wanted; a picture with none left is not read, or no further, unless its sizes are being made.
    void leave(const std::shared_ptr<Decoding>& job, int reduction) {
        {
            const std::scoped_lock lock(mutex_);
            if (const auto found = std::ranges::find(job->reductions, reduction); found != job->reductions.end())
                job->reductions.erase(found);
            if (!job->reductions.empty()) return;
            std::erase(queue_, job);
            job->abandoned = true;
            job->strips.clear();
            bytesWaiting_ -= job->bytesWaiting;
            job->bytesWaiting = 0;
        }
        taken_.notify_all();
    }
    bool done(const Decoding& job) {
        const std::scoped_lock lock(mutex_);
        return job.done;
    }
    /// Whether the picture is read, or its strips have begun to come.
    bool ready(const Decoding& job) {
        const std::scoped_lock lock(mutex_);
        return job.done || job.streamed;
    }
    /// Until the picture is read, or its strips begin to come; one that no thread has begun is read here, whole,
    /// rather than waited for.
    void wait(const std::shared_ptr<Decoding>& job) {
        std::unique_lock lock(mutex_);
        if (!job->started) {
            std::erase(queue_, job);
            run(lock, *job, false);
        }
        finished_.wait(lock, [&] { return job->done || job->streamed; });
    }
    /// The first strip of a picture read a strip at a time, if one has come; if `waits`, until one comes or the
    /// picture has been read. It stays where it is until `pop`.
    std::pair<int, Bitmap>* strip(Decoding& job, bool waits) {
        std::unique_lock lock(mutex_);
        if (waits) finished_.wait(lock, [&] { return job.done || !job.strips.empty(); });
        return job.strips.empty() ? nullptr : &job.strips.front();
    }
    void pop(Decoding& job) {
        {
            const std::scoped_lock lock(mutex_);
            const std::size_t bytes = job.strips.front().second.pixels.size() * sizeof(Pixel);
            job.bytesWaiting -= bytes;
            bytesWaiting_ -= bytes;
            job.strips.pop_front();
        }
        taken_.notify_all();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            const std::shared_ptr<Decoding> job = std::move(queue_.back());
            queue_.pop_back();
            run(lock, *job, true);
        }
    }
    void run(std::unique_lock<std::mutex>& lock, Decoding& job, bool mayStream) {
        job.started = true;
        lock.unlock();
        std::vector<int> reductions;
        bool sized = false;
        if (mayStream) {
            // A picture of one size is halved, bled and greyed as it is read, and handed on in strips; the caller's
            // thread takes them, and the reader waits while too many are waiting to be taken.
            std::optional<Strips> strips;
            Opacity opacity;
            int rowsRead = 0;
            const bool read = decodePngRows(
                job.file,
                [&](int width, int height) {
                    const std::scoped_lock sizing(mutex_);
                    job.sized = sized = true;
                    reductions = job.reductions;
                    if (reductions.size() != 1 ||
                        static_cast<std::size_t>(width) * height * sizeof(Pixel) < job.streamedFrom)
                        return false;
                    const int reduction = reductions.front();
                    opacity = opaqueOfSize(width, height);
                    job.streamed = true;
                    job.width = width;
                    job.height = height;
                    for (int i = 0; i < reduction; ++i) {
                        job.width = (job.width + 1) / 2;
                        job.height = (job.height + 1) / 2;
                    }
                    strips.emplace(width, reduction, job.grey, [&](Bitmap strip, int first) {
                        std::unique_lock handing(mutex_);
                        // A picture with no strip waiting may always hand one over, since the caller's thread may be
                        // waiting for it while the others' wait to be taken.
                        taken_.wait(handing, [&] {
                            return stopping_ || job.abandoned || job.bytesWaiting == 0 || bytesWaiting_ < bytesAhead;
                        });
                        if (stopping_ || job.abandoned) return false;
                        job.bytesWaiting += strip.pixels.size() * sizeof(Pixel);
                        bytesWaiting_ += strip.pixels.size() * sizeof(Pixel);
                        job.strips.emplace_back(first, std::move(strip));
                        finished_.notify_all();
                        return true;
                    });
                    finished_.notify_all();
                    return true;
                },
                [&](const std::uint8_t* rgba) {
                    const auto* row = reinterpret_cast<const Pixel*>(rgba);
                    learnRow(opacity, row, rowsRead);
                    // Known before the last strip can be handed over.
                    if (++rowsRead == opacity.height) {
                        const std::scoped_lock learnt(mutex_);
                        job.opacity = opacity;
                    }
                    return strips->add(row);
                });
            if (strips) {
                const bool ended = read && strips->end();
                lock.lock();
                job.read = ended && !job.abandoned;
                job.done = true;
                finished_.notify_all();
                return;
            }
        }
        Bitmap bitmap = load(job.file);
        lock.lock();
        job.sized = true;
        if (!sized) reductions = job.reductions;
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
    /// A strip taken, or a picture being read no longer wanted.
    std::condition_variable taken_;
    std::vector<std::shared_ptr<Decoding>> queue_;
    /// The bytes of the strips that wait to be taken.
    std::size_t bytesWaiting_ = 0;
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
    for (const TextureKey& key : keys) entries_[key].lastUsed = frame_;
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
    entry.decoding = std::make_shared<Decoding>(Decoding{.file = assets.file(key.sprite->path + ".png"),
                                                         .grey = key.grey,
                                                         .streamedFrom = options_.bytesStreamed,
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
    // Filtering blends the pixels beside those drawn, and each pixel of a halved picture blends those it was made of:
    // up to one and a half of its pixels beyond the part, and those are 2 to the reduction of the whole picture's.
    const float margin = static_cast<float>(2 << reduction);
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
