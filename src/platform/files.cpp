/*
 * Keeps byte files in one folder through POSIX calls. Reads go to the disk on the calling thread,
 * while writes, removals and renames first wait for the jobs queued through later, so that an
 * older job cannot land on top of them. A write fills a draft beside its target, syncs it, renames
 * it over the target and syncs the folder last. A job is given a copy of the object without a
 * writer, so the same methods act directly inside it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/descriptor.h"
#include "platform/file_writer.h"

namespace platform {
namespace {

// The system may take only part of the bytes, so the loop sends the rest: when 4 of 10 are taken,
// the next call offers the last 6. The sync has to come before the caller's rename, or a power cut
// could leave the final name on content that never reached the disk.
void writeThrough(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throwFileError("write", path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.number()) != 0) throwFileError("write", path);
}

UnfitFile tooLarge(const std::string& path, std::size_t limit) {
    return UnfitFile("cannot read " + path + ": larger than " + std::to_string(limit) + " bytes");
}

// Meant for a mode that is not a regular file: whatever is no folder, FIFO or socket is called a
// device.
const char* kindOfNonFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

void checkFit(const struct stat& status, const std::string& path, std::size_t limit) {
    if (!S_ISREG(status.st_mode)) {
        throw UnfitFile("cannot read " + path + ": it is " + kindOfNonFile(status.st_mode) + ", not a file");
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) throw tooLarge(path, limit);
}

/// A rename survives a power cut only once its folder has reached the disk too.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    const Descriptor entries(folder, O_RDONLY | O_DIRECTORY);
    // EINVAL: this file system has no way to sync a folder.
    if (::fsync(entries.number()) != 0 && errno != EINVAL) throwFileError("write", folder);
}

}  // namespace

Files::Files(std::string folder) : folder_(std::move(folder)), writer_(std::make_shared<FileWriter>()) {
    // The error_code overload lets a failure leave as FileError instead of a filesystem exception.
    // A folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) throw FileError("cannot create " + folder_ + ": " + error.message(), error.value());
}

std::string Files::path(std::string_view name) const {
    // An absolute name replaces the folder: /data with a gives /data/a, but /data with /tmp/a
    // gives /tmp/a.
    return std::filesystem::path(folder_) / name;
}

bool Files::exists(std::string_view name) const {
    // Links are followed, so a link to nothing counts as missing, while a folder counts as
    // existing.
    return ::access(path(name).c_str(), F_OK) == 0;
}

std::string Files::read(std::string_view name, std::size_t limit) const {
    const std::string source = path(name);
    // Opening a FIFO waits for a writer, and opening a device may act on it: neither is opened. What was opened is
    // checked again, since the name may have been given to something else in between, and without blocking.
    struct stat status{};
    if (::stat(source.c_str(), &status) != 0) throwFileError("read", source);
    checkFit(status, source, limit);
    const Descriptor file(source, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (::fstat(file.number(), &status) != 0) throwFileError("read", source);
    checkFit(status, source, limit);

    std::string bytes;
    std::array<char, 1 << 16> chunk;
    // A count of 0 is the end of the file. The bytes held never exceed the limit, so the
    // subtraction below cannot wrap: with a limit of 10 and 8 bytes held, 2 more fit and 3 throw.
    while (const ssize_t count = ::read(file.number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throwFileError("read", source);
        // It may still be growing.
        if (static_cast<std::size_t>(count) > limit - bytes.size()) throw tooLarge(source, limit);
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void Files::write(std::string_view name, std::string_view bytes) const {
    settle();
    const std::string target = path(name);
    // The draft lies in the target's own folder because a rename cannot cross file systems.
    const std::string draft = target + ".tmp";
    try {
        writeThrough(draft, bytes);
        if (std::rename(draft.c_str(), target.c_str()) != 0) throwFileError("replace", target);
    } catch (const FileError&) {
        ::unlink(draft.c_str());
        throw;
    }
    syncFolderOf(target);
}

void Files::remove(std::string_view name) const {
    settle();
    const std::string target = path(name);
    if (::unlink(target.c_str()) != 0 && errno != ENOENT) throwFileError("delete", target);
}

void Files::rename(std::string_view name, std::string_view newName) const {
    settle();
    const std::string source = path(name);
    const std::string target = path(newName);
    // The system's rename would silently replace an existing file.
    if (exists(newName)) throw FileError("cannot rename " + source + ": " + target + " exists", EEXIST);
    if (std::rename(source.c_str(), target.c_str()) != 0) throwFileError("rename", source);
    syncFolderOf(target);
}

void Files::later(std::function<void(const Files&)> job, std::string_view kind) const {
    // Inside a job there is no writer, so a nested job runs at once on the same thread.
    if (!writer_) return job(*this);
    // With a writer in the copy, a write inside the job would settle first and so wait for the
    // very job it is part of.
    Files direct = *this;
    direct.writer_ = nullptr;
    writer_->post([direct = std::move(direct), job = std::move(job)] { job(direct); }, kind);
}

void Files::settle() const {
    if (writer_) writer_->settle();
}

}  // namespace platform
