#pragma once
// An exclusive lock on a file, held until the object goes (or the program ends): what decides
// which copy of the program runs, for the instance gate and for a data folder alike.

#include <QString>

namespace platform::host {

class FileLock {
public:
  enum class Result {
    Taken,         // this object holds the lock now (or held it already)
    HeldElsewhere, // another process holds it
    Unusable,      // the file cannot be made or opened, or is no plain file
  };

  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock &) = delete;
  FileLock &operator=(const FileLock &) = delete;

  // Takes the lock on the file at hostPath, making the file with mode when it is missing. A link
  // is not followed. A file that cannot be written (a write-protected drive, another user's file)
  // is locked read-only: the lock is the same.
  Result Take(const QString &hostPath, int mode);

private:
  int fd_ = -1;
};

} // namespace platform::host
