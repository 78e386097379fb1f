#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace engine {

/// A file whose content comes only once it is sent, as from a disk too busy to give it sooner: a pipe, which whoever
/// opens it waits on until then. From then on each reader finds the whole content waiting, however many open it and
/// whenever, followed by further copies: it suits readers that stop at the end of what they read, as a picture's does.
class SlowFile {
public:
    SlowFile(std::string path, std::string content);
    SlowFile(const SlowFile&) = delete;
    SlowFile& operator=(const SlowFile&) = delete;
    ~SlowFile();

    /// From now on, or once that much time has passed, the content to whoever opens the file.
    void send(std::chrono::milliseconds after = {});

private:
    void serve(std::chrono::milliseconds after) const;

    std::string path_;
    std::string content_;
    std::atomic<bool> ended_ = false;
    std::thread writer_;
};

}  // namespace engine
