#include "platform/host/file_lock.h"

#include "platform/host/lock_holder.h"
#include "platform/host/own_files.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::host {

FileLock::~FileLock() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

FileLock::Result FileLock::Take(const QString &hostPath, int mode) {
  if (fd_ >= 0) {
    return Result::Taken;
  }
  const QByteArray name = QFile::encodeName(hostPath);
  // Close-on-exec: a program this copy starts must not keep the lock after this copy ended. A
  // FIFO in the way must not block the open.
  constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
  int fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, mode);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fd = ::open(name.constData(), O_RDONLY | flags);
  }
  if (fd < 0) {
    return Result::Unusable;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || OwnedByAnotherUser(hostPath)) {
    ::close(fd);
    return Result::Unusable;
  }
  // A lock file made before with other permissions gets them; a volume without permissions (FAT)
  // keeps its own.
  if ((info.st_mode & 07777) != static_cast<mode_t>(mode)) {
    [[maybe_unused]] const int set = ::fchmod(fd, static_cast<mode_t>(mode));
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    if (!held) {
      return Result::Unusable;
    }
    const std::optional<uid_t> holder = LockHolderUser(info.st_dev, info.st_ino);
    return holder && *holder != ::geteuid() ? Result::HeldByAnotherUser : Result::HeldElsewhere;
  }
  fd_ = fd;
  return Result::Taken;
}

} // namespace platform::host
