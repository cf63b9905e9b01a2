#include "platform/host/write_through_rename.h"

#include "platform/write_leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::host {

namespace {

// Six lower-case letters or digits.
QString RandomCharacters() {
  static constexpr char characters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QString text;
  for (int i = 0; i < 6; ++i) {
    text += QLatin1Char(characters[QRandomGenerator::global()->bounded(36)]);
  }
  return text;
}

bool WriteAll(int fd, const QByteArray &content) {
  qsizetype written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.constData() + written,
                              static_cast<std::size_t>(content.size() - written));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      if (n == 0) {
        errno = EIO; // no progress and no reason given
      }
      return false;
    }
    written += n;
  }
  return true;
}

// The file a write to hostPath replaces: the path itself, or the file a link there names.
QString FileWrittenFor(const QString &hostPath) {
  const QFileInfo info(hostPath);
  if (info.isSymLink()) {
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
  }
  return hostPath;
}

} // namespace

bool WriteThroughRename(const QString &hostPath, const QByteArray &content, unsigned newFileMode,
                        int *error) {
  const QString path = FileWrittenFor(hostPath);
  const QFileInfo file(path);
  const QByteArray target = QFile::encodeName(path);
  struct stat old {};
  const bool existed = ::stat(target.constData(), &old) == 0;
  const auto failed = [error](int number) {
    if (error != nullptr) {
      *error = number;
    }
    return false;
  };
  // A name taken already (by a write of another program at this very moment) is passed over.
  constexpr int attempts = 16;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const QByteArray temporary = QFile::encodeName(
        file.dir().filePath(WriteLeftoverName(file.fileName(), RandomCharacters())));
    const int fd =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
               static_cast<mode_t>(newFileMode));
    if (fd < 0 && errno == EEXIST) {
      continue;
    }
    if (fd < 0) {
      return failed(errno);
    }
    // Permissions a file system cannot hold (a FAT volume) are no reason to lose the write.
    if (existed) {
      [[maybe_unused]] const int kept = ::fchmod(fd, old.st_mode & 07777);
    }
    int number = 0;
    const auto step = [&number](bool done) {
      if (!done && number == 0) {
        number = errno;
      }
      return done;
    };
    bool written = step(WriteAll(fd, content)) && step(::fsync(fd) == 0);
    written = step(::close(fd) == 0) && written;
    written = written && step(::rename(temporary.constData(), target.constData()) == 0);
    if (!written) {
      ::unlink(temporary.constData());
      return failed(number);
    }
    return true;
  }
  return failed(EEXIST);
}

} // namespace platform::host
