#pragma once

#include <sys/resource.h>

#include <csignal>

namespace platform {

/// While it lives, no file can grow past `room` bytes, as on a disk that is all but full.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 8) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit tiny{room, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*handler_)(int);
    rlimit limit_{};
};

}  // namespace platform
