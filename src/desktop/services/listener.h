#pragma once

// Private to the local services: how connections come in and reach a worker.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace desktop {

/// A file descriptor, closed with its owner.
struct Descriptor {
    explicit Descriptor(int opened = -1) : fd(opened) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor();

    int fd;
};

/// How long a caller has to send its whole request, head and body, from the moment it connects.
inline constexpr std::chrono::milliseconds timeToSend{2000};

/// Listens on the loopback interface. One thread takes every connection and reads its request as it comes in, so that
/// a caller who is slow to send, or sends nothing, holds no worker: a request goes to a worker only once it has come
/// whole, or once the caller has stopped sending. A body too large for the room that the others leave waits, unread,
/// for room. The worker answers it and closes the connection. A caller who has not sent its request within `timeToSend`
/// is answered 408 and cut off; one whose head gives a body too large, or no clear length, is answered at once.
class Listener {
public:
    /// Reads the request from the stream and writes the answer to it.
    using Answer = std::function<void(httplib::Stream&)>;

    /// Port 0 takes any free one. Throws `std::runtime_error` when it cannot listen.
    Listener(int port, std::size_t workers, std::size_t largestBody, Answer answer);
    /// Stops taking connections and lets the answers under way end.
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return port_; }

    struct Connection;

private:
    void takeConnections();
    void answerConnections();

    std::size_t largestBody_;
    Answer answer_;
    Descriptor listening_;
    Descriptor events_;
    /// Wakes the thread that takes connections, and the workers that wait for a caller, when the listener stops.
    Descriptor stopping_;
    /// Wakes the thread that takes connections when a body read ahead has been answered.
    Descriptor roomFreed_;
    int port_ = 0;
    /// Bytes of bodies read ahead and not yet answered, over every connection.
    std::atomic<std::size_t> bodiesHeld_ = 0;

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::unique_ptr<Connection>> whole_;
    bool stopped_ = false;

    std::thread taker_;
    std::vector<std::thread> workers_;
};

}  // namespace desktop
