#include "support/slow_file.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace engine {

SlowFile::SlowFile(std::string path, std::string content) : path_(std::move(path)), content_(std::move(content)) {
    // Written at once, so that a reader never meets half a copy.
    if (content_.size() > PIPE_BUF) throw std::invalid_argument("too much to come down a pipe whole");
    if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe at " + path_);
}

SlowFile::~SlowFile() {
    ended_ = true;
    if (writer_.joinable()) writer_.join();
}

void SlowFile::send(std::chrono::milliseconds after) {
    if (!writer_.joinable()) writer_ = std::thread([this, after] { serve(after); });
}

void SlowFile::serve(std::chrono::milliseconds after) const {
    for (const auto until = std::chrono::steady_clock::now() + after;
         !ended_ && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A write while no reader has the pipe open fails, rather than ending the program.
    sigset_t pipeClosed;
    sigemptyset(&pipeClosed);
    sigaddset(&pipeClosed, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeClosed, nullptr);
    // The pipe opens for writing only once a reader has it open. It is then held open to the end, so that a reader who
    // opens it after another has taken its copy reads the next one, rather than nothing and then the end of the file
    // as the writer closes it; and a copy is put in whenever the pipe is empty.
    int pipe = -1;
    while (!ended_) {
        if (pipe < 0) pipe = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (int waiting = 0; pipe >= 0 && ioctl(pipe, FIONREAD, &waiting) == 0 && waiting == 0) {
            static_cast<void>(write(pipe, content_.data(), content_.size()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (pipe >= 0) close(pipe);
}

}  // namespace engine
