#include "platform/file_writer.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/log.h"

namespace platform {

struct FileWriter::State {
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::pair<std::string, Job>> waiting;
    bool running = false;
    pid_t owner = ::getpid();
};

FileWriter::FileWriter() : state_(std::make_shared<State>()) {}

FileWriter::~FileWriter() {
    settle();
}

FileWriter::State& FileWriter::state() {
    if (state_->owner != ::getpid()) {
        // Its mutex may be held, and its condition waited on, by threads that the fork did not copy: it must never be
        // touched again, not even to be destroyed.
        static_cast<void>(new std::shared_ptr<State>(std::move(state_)));
        state_ = std::make_shared<State>();
    }
    return *state_;
}

void FileWriter::post(Job job, std::string_view kind) {
    State& shared = state();
    const std::lock_guard lock(shared.mutex);
    if (!kind.empty() && !shared.waiting.empty() && shared.waiting.back().first == kind) {
        shared.waiting.back().second = std::move(job);
        return;
    }
    shared.waiting.emplace_back(kind, std::move(job));
    if (shared.running) return;
    shared.running = true;
    std::thread(work, state_).detach();
}

void FileWriter::settle() {
    State& shared = state();
    std::unique_lock lock(shared.mutex);
    shared.idle.wait(lock, [&] { return !shared.running; });
}

void FileWriter::work(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    while (!state->waiting.empty()) {
        Job job = std::move(state->waiting.front().second);
        state->waiting.pop_front();
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            log(std::string("a background write failed: ") + error.what());
        }
        // What the job holds goes before anyone is told that it is done.
        job = nullptr;
        lock.lock();
    }
    state->running = false;
    state->idle.notify_all();
}

}  // namespace platform
