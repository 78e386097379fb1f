#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/output/bitmap.h"

namespace engine {

/// A picture being read on one of the decoder's threads. A small one is read once for every size of it that is asked
/// for meanwhile, as a panel popping up asks for its pictures a size larger in each frame; a large one is read for one
/// size, a strip at a time.
struct Decoding {
    std::string file;
    bool grey = false;
    /// Whether a picture of one size, read into this many bytes or more, goes to the driver a strip at a time.
    std::size_t streamedFrom = 0;
    /// Read into no more bytes than a window waits for, whole: the reader kept for such pictures takes it too, so that
    /// it never waits behind large ones.
    bool small = false;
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

/// Reads pictures on threads of its own, the newest asked first, the one most likely to be still wanted. One of them
/// reads only small pictures, which a window may wait for a little.
class Decoder {
public:
    Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    void queue(std::shared_ptr<Decoding> job);
    /// Adds a size to a picture being read, unless its sizes are already being made.
    bool join(Decoding& job, int reduction);
    /// A size no longer wanted; a picture with none left is not read, or no further, unless its sizes are being made.
    void leave(const std::shared_ptr<Decoding>& job, int reduction);
    bool done(const Decoding& job);
    /// Whether the picture is read, or its strips have begun to come.
    bool ready(const Decoding& job);
    /// Until the picture is read, or its strips begin to come; one that no thread has begun is read here, whole,
    /// rather than waited for.
    void wait(const std::shared_ptr<Decoding>& job);
    /// Until the picture is read, or its strips begin to come, on the decoder's threads, or until `until`, whichever
    /// is first: whether it is ready. A file can be slow to come off a busy disk, and this never reads one.
    bool waitUntil(const Decoding& job, std::chrono::steady_clock::time_point until);
    /// The first strip of a picture read a strip at a time, if one has come; if `waits`, until one comes or the
    /// picture has been read. It stays where it is until `pop`.
    std::pair<int, Bitmap>* strip(Decoding& job, bool waits);
    void pop(Decoding& job);

private:
    void work(bool smallOnly);
    void run(std::unique_lock<std::mutex>& lock, Decoding& job, bool mayStream);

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

}  // namespace engine
