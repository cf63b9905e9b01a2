#pragma once
// Whose a file is, and reading only what may be read. On a file system that keeps owners, a data
// file, folder or link of another user is never used: that user could have it lead to the user's
// own files, replace it at will, or read what is written into it. FAT and exFAT keep no owners
// (every file there belongs to whoever mounted the volume), so nothing on them is another user's.
// Only regular files are read: a FIFO or a device in a file's place would block the reader.

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::host {

// Whether what stands at hostPath is another user's: the file or folder itself, the link in its
// place, or what that link leads to. A link of the user's own to nothing yet is the user's own;
// nothing at all is no one's.
bool OwnedByAnotherUser(const QString &hostPath);

// The whole content of the regular file at hostPath, or why it cannot be had (failure names it).
struct RegularFileRead {
  std::optional<QByteArray> content;
  const char *failure = nullptr;
};
enum class Owners { Anyone, OwnOnly };
// Reads without ever blocking on what is no regular file; with OwnOnly, a file of another user
// (OwnedByAnotherUser) is refused as well. A read that fails part way is a failure.
RegularFileRead ReadRegularFile(const QString &hostPath, Owners owners);

} // namespace platform::host
