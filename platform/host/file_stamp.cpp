/*
 * Reads a file's stat data into a FileStamp, either by path (following links) or by open
 * descriptor. A failed stat gives the default stamp, whose exists is false.
 */
#include "platform/host/file_stamp.h"

#include <QFile>

#include <sys/stat.h>

namespace platform::host {

namespace {

long long Nanoseconds(const timespec &time) {
  // Seconds and nanoseconds joined into one count, so that times compare as single numbers.
  return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

FileStamp StampOf(const struct stat &info) {
  return {true,         S_ISDIR(info.st_mode),     info.st_ino,
          info.st_size, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

} // namespace

FileStamp StampOf(const QString &path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? StampOf(info) : FileStamp();
}

FileStamp StampOf(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 ? StampOf(info) : FileStamp();
}

} // namespace platform::host
