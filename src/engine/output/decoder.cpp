#include "engine/output/decoder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/output/png.h"

namespace engine {
namespace {

/// Reading a picture is mostly inflating and filtering its rows, one core's work. Two at a time keep the pictures
/// that are being read within the memory of one panorama and a backdrop; a third thread reads small pictures only.
constexpr int decoderThreads = 2;
/// Past this many bytes of strips waiting for the driver, of all the pictures being read, a reader waits for its strips
/// to be taken: about what a window hands to the driver in a frame.
constexpr std::size_t bytesAhead = std::size_t{4} << 20;

}  // namespace

Decoder::Decoder() {
    for (int i = 0; i < decoderThreads; ++i) threads_.emplace_back([this] { work(false); });
    threads_.emplace_back([this] { work(true); });
}

Decoder::~Decoder() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    taken_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Decoder::queue(std::shared_ptr<Decoding> job) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(job));
    }
    // The reader of small pictures may not take it.
    wake_.notify_all();
}

bool Decoder::join(Decoding& job, int reduction) {
    const std::scoped_lock lock(mutex_);
    if (job.sized) return false;
    job.reductions.push_back(reduction);
    return true;
}

void Decoder::leave(const std::shared_ptr<Decoding>& job, int reduction) {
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

bool Decoder::done(const Decoding& job) {
    const std::scoped_lock lock(mutex_);
    return job.done;
}

bool Decoder::ready(const Decoding& job) {
    const std::scoped_lock lock(mutex_);
    return job.done || job.streamed;
}

void Decoder::wait(const std::shared_ptr<Decoding>& job) {
    std::unique_lock lock(mutex_);
    if (!job->started) {
        std::erase(queue_, job);
        run(lock, *job, false);
    }
    finished_.wait(lock, [&] { return job->done || job->streamed; });
}

bool Decoder::waitUntil(const Decoding& job, std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex_);
    return finished_.wait_until(lock, until, [&] { return job.done || job.streamed; });
}

std::pair<int, Bitmap>* Decoder::strip(Decoding& job, bool waits) {
    std::unique_lock lock(mutex_);
    if (waits) finished_.wait(lock, [&] { return job.done || !job.strips.empty(); });
    return job.strips.empty() ? nullptr : &job.strips.front();
}

void Decoder::pop(Decoding& job) {
    {
        const std::scoped_lock lock(mutex_);
        const std::size_t bytes = job.strips.front().second.pixels.size() * sizeof(Pixel);
        job.bytesWaiting -= bytes;
        bytesWaiting_ -= bytes;
        job.strips.pop_front();
    }
    taken_.notify_all();
}

void Decoder::work(bool smallOnly) {
    std::unique_lock lock(mutex_);
    while (true) {
        auto newest = queue_.rend();
        wake_.wait(lock, [&] {
            newest = smallOnly
                         ? std::find_if(queue_.rbegin(), queue_.rend(), [](const auto& job) { return job->small; })
                         : queue_.rbegin();
            return stopping_ || newest != queue_.rend();
        });
        if (stopping_) return;
        const std::shared_ptr<Decoding> job = std::move(*newest);
        queue_.erase(std::next(newest).base());
        run(lock, *job, true);
    }
}

void Decoder::run(std::unique_lock<std::mutex>& lock, Decoding& job, bool mayStream) {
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
                // Nobody wants it any more: it is not read on, nor whole below.
                if (reductions.empty()) return false;
                if (reductions.size() != 1 ||
                    static_cast<std::size_t>(width) * height * sizeof(Pixel) < job.streamedFrom)
                    return false;
                const int reduction = reductions.front();
                opacity = opaqueOfSize(width, height);
                job.streamed = true;
                job.width = reducedSide(width, reduction);
                job.height = reducedSide(height, reduction);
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
    lock.lock();
    if (job.reductions.empty()) {
        job.done = true;
        finished_.notify_all();
        return;
    }
    lock.unlock();
    Bitmap bitmap = load(job.file);
    lock.lock();
    job.sized = true;
    if (!sized) reductions = job.reductions;
    lock.unlock();
    job.read = !bitmap.pixels.empty();
    job.opacity = opacityOf(bitmap);
    std::ranges::sort(reductions);
    reductions.erase(std::ranges::unique(reductions).begin(), reductions.end());
    // The even levels are halved from the one before, as they would be from the whole picture, and an odd one is made
    // from the even level below it.
    int halvings = 0;
    for (auto wanted = reductions.begin(); wanted != reductions.end(); ++wanted) {
        for (; halvings < *wanted / 2; ++halvings) bitmap = halved(std::move(bitmap));
        const bool last = wanted + 1 == reductions.end();
        // The last size takes the picture itself rather than a copy.
        Bitmap made = *wanted % 2 != 0 ? twoThirds(bitmap) : last ? std::exchange(bitmap, {}) : Bitmap(bitmap);
        job.bitmaps[*wanted] = finished(std::move(made), job.grey);
    }
    lock.lock();
    job.done = true;
    finished_.notify_all();
}

}  // namespace engine
