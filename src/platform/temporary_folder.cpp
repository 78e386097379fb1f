/*
 * Construction makes a uniquely named folder, whose final name `mkdtemp` writes over the X's in
 * `path_`, and destruction removes it.
 */
#include "platform/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/descriptor.h"

namespace platform {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quillmarch-XXXXXX") {
    if (!::mkdtemp(path_.data())) throwFileError("create", path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports a failure there instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
