#pragma once
// Who holds an exclusive lock on a file: the kernel's table of locks (/proc/locks) names the
// process holding each, and the process's status names its user.

#include <sys/types.h>

#include <optional>

namespace platform::host {

// The user (effective user id) of the process that holds a whole-file lock on the file with
// device dev and inode; nullopt when the table does not tell.
std::optional<uid_t> LockHolderUser(dev_t dev, ino_t inode);

} // namespace platform::host
