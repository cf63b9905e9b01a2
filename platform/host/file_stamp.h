#pragma once
// What the file system tells about a file without reading it: enough to see that it changed.

#include <QString>

#include <sys/types.h>

namespace platform::host {

struct FileStamp {
  bool exists = false;
  bool folder = false;
  ino_t inode = 0;
  off_t size = 0;
  long long modifiedNs = 0;
  long long changedNs = 0;
  bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at path as it stands now; a missing file has the empty stamp.
FileStamp StampOf(const QString &path);
// The stamp of an open file.
FileStamp StampOf(int fd);

} // namespace platform::host
