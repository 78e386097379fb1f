/*
 * Opens a file for the lifetime of an object and turns a failed open into a FileError that carries
 * the errno.
 */
#include "platform/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/files.h"

namespace platform {

void throwFileError(std::string_view action, const std::string& path) {
    // Copied first, because building the message can allocate and so change errno.
    const int number = errno;
    throw FileError("cannot " + std::string(action) + " " + path + ": " + std::generic_category().message(number),
                    number);
}

Descriptor::Descriptor(const std::string& path, int flags)
    : number_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    // Throwing from the constructor skips the destructor, so a negative number is never closed.
    if (number_ < 0) throwFileError("open", path);
}

Descriptor::~Descriptor() {
    ::close(number_);
}

}  // namespace platform
