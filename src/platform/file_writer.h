#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

/// Runs jobs one after another on a thread of its own, started when a job comes and ended when none is left, so that
/// whoever asks for a write need not wait for the disk.
class FileWriter {
public:
    using Job = std::function<void()>;

    FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Waits for the jobs asked for.
    ~FileWriter();

    /// Runs `job` after every job asked for before it. A job of a `kind` that comes while the last job waiting is of
    /// the same kind takes its place: only the newest of a run of saves is worth its time on the disk. A job that
    /// throws is logged and dropped.
    void post(Job job, std::string_view kind = {});
    /// Returns once every job asked for so far has run.
    void settle();

private:
    struct State;

    static void work(const std::shared_ptr<State>& state);
    /// The state shared with the thread. A process forked while a job ran holds a copy of it with no thread behind,
    /// so it starts afresh.
    State& state();

    std::shared_ptr<State> state_;
};

}  // namespace platform
