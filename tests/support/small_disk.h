#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/temporary_folder.h"

namespace platform {

/// A real disk of `size` bytes in memory, mounted on `folder` (a new one, unless given) while it lives. Mounting needs
/// the administrator: a test sees `mounted()` false otherwise, and skips.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t size, std::string folder = {}) : folder_(folder.empty() ? own_.path() : folder) {
        const std::string options = "size=" + std::to_string(size) + ",mode=0700";
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& folder() const { return folder_; }

    std::size_t freeBytes() const {
        struct statvfs status{};
        ::statvfs(folder_.c_str(), &status);
        return static_cast<std::size_t>(status.f_bavail) * status.f_frsize;
    }
    /// Fills the disk with a file that is no one's but this, until about `bytes` are left.
    void leave(std::size_t bytes) const {
        const std::size_t room = freeBytes() + filled();
        // A file in memory takes its pages only as they are written.
        std::ofstream(filler(), std::ios::binary | std::ios::trunc)
            .write(std::string(room > bytes ? room - bytes : 0, 'x').data(),
                   static_cast<std::streamsize>(room > bytes ? room - bytes : 0));
    }
    /// Gives back all that `leave` took.
    void makeRoom() const { std::filesystem::remove(filler()); }
    void setReadOnly(bool readOnly) const {
        ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr);
    }

private:
    std::string filler() const { return folder_ + "/.filler"; }
    std::size_t filled() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(filler(), error);
        return error ? 0 : static_cast<std::size_t>(size);
    }

    TemporaryFolder own_;
    std::string folder_;
    bool mounted_ = false;
};

}  // namespace platform
