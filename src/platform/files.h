#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class FileWriter;

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what, int number = 0) : std::runtime_error(what), number_(number) {}

    /// The errno that the system gave, or 0.
    int number() const { return number_; }

private:
    int number_;
};

/// A name that holds no file that the game could have written: a FIFO, a device, a folder, or a file too large.
class UnfitFile : public FileError {
public:
    using FileError::FileError;
};

/// The application's private folder. A name is relative to it, unless it is an absolute path. Contents are bytes.
/// Every failure throws FileError. Copies share one thread for the writes that nobody waits for.
class Files {
public:
    /// Creates the folder when it is missing.
    explicit Files(std::string folder);

    const std::string& folder() const { return folder_; }
    std::string path(std::string_view name) const;

    bool exists(std::string_view name) const;
    /// Reads a regular file (a link is followed) of at most `limit` bytes; anything else throws UnfitFile, without
    /// waiting for a FIFO's writer or reading a device.
    std::string read(std::string_view name, std::size_t limit = std::numeric_limits<std::size_t>::max()) const;
    /// All or nothing: after a kill, a power cut or a full disk the file holds its old content or the new, whole.
    /// Like `remove`, it first waits for the jobs of `later` asked for before it, so that none of them undoes it.
    void write(std::string_view name, std::string_view bytes) const;
    /// A file that is already missing is no failure.
    void remove(std::string_view name) const;
    /// Gives a file, or a folder, another name, which must be free. It waits for the jobs of `later` as `write` does.
    void rename(std::string_view name, std::string_view newName) const;

    /// Runs `job` on the folder's own thread, after the jobs asked for before it, and returns at once. The job is given
    /// the folder to write in; a `kind` lets a newer job take the place of one that has not started (FileWriter).
    /// A job catches its own failures. Until it has run, `read` gives the file as it was.
    void later(std::function<void(const Files&)> job, std::string_view kind = {}) const;
    /// Returns once the jobs of `later` asked for so far have run.
    void settle() const;

private:
    std::string folder_;
    /// None in the copy that a job is given, which writes at once.
    std::shared_ptr<FileWriter> writer_;
};

}  // namespace platform
