#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

/// A small disk of its own, mounted over a folder, which a test fills or makes read-only as a player's disk can be.
/// Only the administrator may mount one; CI runs the tests as that user, so the tests that need one must not be
/// skipped there.
class MountedDisk {
public:
    static bool mayMount() { return ::geteuid() == 0; }

    MountedDisk(std::string folder, std::size_t bytes) : folder_(std::move(folder)) {
        const std::string size = "size=" + std::to_string(bytes) + ",mode=0700";
        check(::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()), "mount a disk");
    }
    MountedDisk(const MountedDisk&) = delete;
    MountedDisk& operator=(const MountedDisk&) = delete;
    /// Whatever still has files open on it keeps them until it closes them.
    ~MountedDisk() { ::umount2(folder_.c_str(), MNT_DETACH); }

    /// Only while nothing holds a file on it open for writing.
    void readOnly(bool only) const {
        check(::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV | (only ? MS_RDONLY : 0),
                      nullptr),
              "remount the disk");
    }

    /// Takes every byte that is left, until `makeRoom`.
    void fill() const {
        const int filler = ::open(fillerName().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        check(filler, "make a filler");
        const std::array<char, 4096> zeros{};
        while (::write(filler, zeros.data(), zeros.size()) > 0) {
        }
        for (std::size_t part = zeros.size() / 2; part > 0; part /= 2) {
            while (::write(filler, zeros.data(), part) > 0) {
            }
        }
        ::close(filler);
    }
    void makeRoom() const { ::unlink(fillerName().c_str()); }

private:
    std::string fillerName() const { return folder_ + "/filler"; }

    static void check(int status, const char* what) {
        if (status < 0) throw std::runtime_error(std::string("cannot ") + what + ": " + std::strerror(errno));
    }

    std::string folder_;
};

}  // namespace platform
