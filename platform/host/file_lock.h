#pragma once
// An exclusive lock on a file, held until the object goes (or the program ends): what decides
// which copy of the program runs, for the instance gate and for a data folder alike.

#include <QString>

namespace platform::host {

class FileLock {
public:
  enum class Result {
    Taken,             // this object holds the lock now (or held it already)
    HeldElsewhere,     // another process of this user holds it
    HeldByAnotherUser, // a process of another user holds it
    Unusable,          // the file cannot be made or opened, is no plain file or another user's
  };

  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock &) = delete;
  FileLock &operator=(const FileLock &) = delete;

  // Takes the lock on the file at hostPath, making the file with mode when it is missing, and
  // giving an existing file of the user's that mode: a file others may open is one they may lock.
  // A link is not followed. A file that cannot be written (a write-protected drive) is locked
  // read-only: the lock is the same.
  Result Take(const QString &hostPath, int mode);

private:
  int fd_ = -1;
};

} // namespace platform::host
