#include "platform/host/own_files.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform::host {

namespace {

// exFAT's magic number, which older kernel headers lack.
constexpr long ExfatMagic = 0x2011BAB0;

bool KeepsOwners(const struct statfs &volume) {
  const auto type = static_cast<long>(volume.f_type);
  return type != MSDOS_SUPER_MAGIC && type != ExfatMagic;
}

bool AnotherUsers(const struct stat &info) { return info.st_uid != ::getuid(); }

// Whether what the path names (followed, when it is a link) is another user's.
bool TargetIsAnotherUsers(const QByteArray &name) {
  struct stat info {};
  struct statfs volume {};
  if (::stat(name.constData(), &info) != 0 || ::statfs(name.constData(), &volume) != 0) {
    return false;
  }
  return KeepsOwners(volume) && AnotherUsers(info);
}

bool OpenedIsAnotherUsers(int fd, const struct stat &info) {
  struct statfs volume {};
  return ::fstatfs(fd, &volume) == 0 && KeepsOwners(volume) && AnotherUsers(info);
}

bool ReadAll(int fd, QByteArray &content) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return false;
    }
    if (n == 0) {
      return true;
    }
    content.append(buffer, n);
  }
}

} // namespace

bool OwnedByAnotherUser(const QString &hostPath) {
  const QByteArray name = QFile::encodeName(hostPath);
  struct stat link {};
  if (::lstat(name.constData(), &link) != 0) {
    return false;
  }
  // Only file systems that keep owners hold links.
  if (S_ISLNK(link.st_mode) && AnotherUsers(link)) {
    return true;
  }
  return TargetIsAnotherUsers(name);
}

RegularFileRead ReadRegularFile(const QString &hostPath, Owners owners) {
  if (owners == Owners::OwnOnly && OwnedByAnotherUser(hostPath)) {
    return {std::nullopt, "it belongs to another user"};
  }
  const QByteArray name = QFile::encodeName(hostPath);
  // Opened without waiting, so that a FIFO with no writer does not hold the reader.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return {std::nullopt, "cannot read"};
  }
  RegularFileRead read;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    read.failure = "it is no regular file";
  } else if (owners == Owners::OwnOnly && OpenedIsAnotherUsers(fd, info)) {
    // Replaced since it was looked at.
    read.failure = "it belongs to another user";
  } else {
    QByteArray content;
    content.reserve(static_cast<qsizetype>(info.st_size));
    if (ReadAll(fd, content)) {
      read.content = std::move(content);
    } else {
      read.failure = "cannot read";
    }
  }
  ::close(fd);
  return read;
}

} // namespace platform::host
