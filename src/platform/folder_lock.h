#pragma once

#include "platform/descriptor.h"
#include "platform/files.h"

namespace platform {

/// Keeps other games out of a folder for as long as it lives. The system lets go of it when the process dies.
class FolderLock {
public:
    /// Throws FileError when the folder is taken.
    explicit FolderLock(const Files& files);

private:
    Descriptor folder_;
};

}  // namespace platform
