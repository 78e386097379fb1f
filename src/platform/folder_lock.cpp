/*
 * Takes an exclusive flock without waiting; the lock lasts while the descriptor member stays open,
 * and EWOULDBLOCK means that another holder has it.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace platform {

FolderLock::FolderLock(const Files& files) : folder_(files.folder(), O_RDONLY | O_DIRECTORY) {
    if (::flock(folder_.number(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) throw FileError("another game is already running on " + files.folder());
    throwFileError("lock", files.folder());
}

}  // namespace platform
