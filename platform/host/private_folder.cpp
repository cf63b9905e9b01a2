/*
 * Finds a folder only this user may enter: the runtime folder when it qualifies, else one made
 * under the temporary folder. Both pass through IsPrivateFolder, whose lstat keeps a link from
 * passing.
 */
#include "platform/host/private_folder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::host {

namespace {

bool OwnFolder(const struct stat &info) {
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

std::optional<QString> OwnTemporaryFolder() {
  const QString folder =
      QDir::tempPath() + QStringLiteral("/pexolar-") + QString::number(::getuid());
  ::mkdir(QFile::encodeName(folder).constData(), 0700);
  if (!IsPrivateFolder(folder)) {
    return std::nullopt;
  }
  return folder;
}

} // namespace

bool IsPrivateFolder(const QString &hostFolder) {
  struct stat info {};
  // No group or other bits may be set: mode 0700 passes, 0750 fails.
  return ::lstat(QFile::encodeName(hostFolder).constData(), &info) == 0 && OwnFolder(info) &&
         (info.st_mode & 0077) == 0;
}

std::optional<QString> PrivateFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime)) {
    return QDir::cleanPath(runtime);
  }
  return OwnTemporaryFolder();
}

} // namespace platform::host
