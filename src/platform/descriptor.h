#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Throws a FileError such as "cannot write /saves/a: No space left on device", with the reason taken from errno.
[[noreturn]] void throwFileError(std::string_view action, const std::string& path);

/// An open file, closed on destruction.
class Descriptor {
public:
    /// `flags` are those of open(2). New files are private to the user.
    Descriptor(const std::string& path, int flags);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int number() const { return number_; }

private:
    int number_;
};

}  // namespace platform
