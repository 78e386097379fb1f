#pragma once

// Private to the local services: how connections come in and reach a worker, and how answers go back out.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace desktop {

class RequestHead;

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
/// How long a caller has to take in its whole answer, from the moment it is ready.
inline constexpr std::chrono::milliseconds timeToTakeAnswer{5000};

/// Listens on the loopback interface. One thread takes every connection, reads its request as it comes in and writes
/// its answer as the caller takes it in, so that a caller who is slow to send or to read, or does neither, holds no
/// worker: a request goes to a worker only once it has come whole, or once the caller has stopped sending, and the
/// worker hands its answer back whole. A caller who has not sent its request within `timeToSend` is answered 408 and
/// cut off, and one who has not taken in its answer within `timeToTakeAnswer` is cut off; one whose head gives a body
/// too large, or no clear length, is answered at once, as is one that `screen` answers from its head.
///
/// Connections are kept below the process's limit of descriptors, so that a caller is always taken at once. When they
/// reach it, one that has sent nothing, or else the least of a request, makes room for the next; never one whose
/// request has come whole or waits to be read. Answers that callers have not taken in are kept within a bound too.
class Listener {
public:
    /// Reads the request from the stream and writes the answer to it.
    using Answer = std::function<void(httplib::Stream&)>;
    /// The whole answer to give a request from its head alone, before any of its body is read, or none to read it.
    using Screen = std::function<std::optional<std::string>(const RequestHead&)>;

    /// Port 0 takes any free one. Throws `std::runtime_error` when it cannot listen.
    Listener(int port, std::size_t workers, std::size_t largestBody, Answer answer, Screen screen = {});
    /// Stops taking connections, lets the answers under way end, and gives each what fits in its socket at once.
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return port_; }

    struct Connection;
    class Loop;

private:
    void answerConnections();

    std::size_t largestBody_;
    Answer answer_;
    Screen screen_;
    Descriptor listening_;
    Descriptor events_;
    /// Wakes the thread that takes connections when the listener stops.
    Descriptor stopping_;
    /// Wakes the thread that takes connections when a worker has an answer ready.
    Descriptor answerReady_;
    int port_ = 0;

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::unique_ptr<Connection>> whole_;
    std::deque<std::unique_ptr<Connection>> answered_;
    bool stopped_ = false;

    std::thread taker_;
    std::vector<std::thread> workers_;
};

}  // namespace desktop
