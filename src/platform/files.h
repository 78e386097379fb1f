#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The application's private folder. A name is relative to it, unless it is an absolute path. Contents are bytes.
/// Every failure throws FileError.
class Files {
public:
    /// Creates the folder when it is missing.
    explicit Files(std::string folder);

    const std::string& folder() const { return folder_; }
    std::string path(std::string_view name) const;

    bool exists(std::string_view name) const;
    std::string read(std::string_view name) const;
    /// All or nothing: after a kill, a power cut or a full disk the file holds its old content or the new, whole.
    void write(std::string_view name, std::string_view bytes) const;
    /// A file that is already missing is no failure.
    void remove(std::string_view name) const;

private:
    std::string folder_;
};

}  // namespace platform
