#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/temporary_folder.h"

namespace platform {

/// A small disk of its own, mounted over a folder, which a test fills or makes read-only as a player's disk can be.
/// Only the administrator may mount one: a test skips without `mayMount`, and otherwise fails when the disk cannot be
/// mounted, since CI runs the tests as that user and they must not be skipped there.
class MountedDisk {
public:
    static bool mayMount() { return ::geteuid() == 0; }

    /// Over a new folder of its own.
    explicit MountedDisk(std::size_t bytes) : own_(std::in_place), folder_(own_->path()) { mount(bytes); }
    MountedDisk(std::string folder, std::size_t bytes) : folder_(std::move(folder)) { mount(bytes); }
    MountedDisk(const MountedDisk&) = delete;
    MountedDisk& operator=(const MountedDisk&) = delete;
    /// Whatever still has files open on it keeps them until it closes them.
    ~MountedDisk() { ::umount2(folder_.c_str(), MNT_DETACH); }

    const std::string& folder() const { return folder_; }

    /// Only while nothing holds a file on it open for writing.
    void readOnly(bool only) const {
        check(::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV | (only ? MS_RDONLY : 0),
                      nullptr),
              "remount the disk");
    }

    /// Takes every byte that is left but about `leave`, until `makeRoom`; a second call gives back what the first took
    /// before it takes its own.
    void fill(std::size_t leave = 0) const {
        makeRoom();
        std::size_t taken = freeBytes() > leave ? freeBytes() - leave : 0;
        const int filler = ::open(fillerName().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        check(filler, "make a filler");
        const std::array<char, 4096> zeros{};
        for (ssize_t written = 0; taken > 0; taken -= static_cast<std::size_t>(written)) {
            written = ::write(filler, zeros.data(), std::min(taken, zeros.size()));
            if (written <= 0) break;
        }
        // The last bytes of a full disk may go only in smaller parts.
        for (std::size_t part = zeros.size() / 2; leave == 0 && part > 0; part /= 2) {
            while (::write(filler, zeros.data(), part) > 0) {
            }
        }
        ::close(filler);
    }
    void makeRoom() const { ::unlink(fillerName().c_str()); }

private:
    void mount(std::size_t bytes) const {
        const std::string size = "size=" + std::to_string(bytes) + ",mode=0700";
        check(::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()), "mount a disk");
    }

    std::size_t freeBytes() const {
        struct statvfs status{};
        check(::statvfs(folder_.c_str(), &status), "measure the disk");
        return static_cast<std::size_t>(status.f_bavail) * status.f_frsize;
    }

    std::string fillerName() const { return folder_ + "/filler"; }

    static void check(int status, const char* what) {
        if (status < 0) throw std::runtime_error(std::string("cannot ") + what + ": " + std::strerror(errno));
    }

    std::optional<TemporaryFolder> own_;
    std::string folder_;
};

}  // namespace platform
