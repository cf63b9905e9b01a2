/*
 * Gives the batch existence checks as one single check per path, and splits a Windows-style path
 * into its extension or its drive, which is a drive letter or a \\server\share pair.
 */
#include "platform/platform.h"

namespace platform {

namespace {

std::vector<bool> EachAlone(FileSystem &fs, bool (FileSystem::*exists)(const QString &),
                            const QStringList &paths) {
  std::vector<bool> answers;
  answers.reserve(static_cast<std::size_t>(paths.size()));
  for (const QString &path : paths) {
    // The answers keep the order of the paths; an empty list gives an empty vector.
    answers.push_back((fs.*exists)(path));
  }
  return answers;
}

} // namespace

std::vector<bool> FileSystem::FilesExist(const QStringList &paths) {
  return EachAlone(*this, &FileSystem::FileExists, paths);
}

std::vector<bool> FileSystem::FoldersExist(const QStringList &paths) {
  return EachAlone(*this, &FileSystem::FolderExists, paths);
}

QString FileSystem::GetExtensionName(const QString &path) {
  // Windows takes "/" as a separator as well as "\".
  const auto lastSeparator =
      std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
  const auto dot = path.lastIndexOf(QLatin1Char('.'));
  // No dot, or a dot only in a folder name, gives no extension: "C:\a.b\c" gives "", "x.txt" gives
  // "txt", and a trailing dot also gives "".
  if (dot <= lastSeparator) {
    return {};
  }
  return path.mid(dot + 1);
}

QString FileSystem::GetDriveName(const QString &path) {
  const auto isAsciiLetter = [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); };
  // A letter outside ASCII before the colon makes no drive; "C:\x" gives "C:".
  if (path.size() >= 2 && path[1] == QLatin1Char(':') && isAsciiLetter(path[0])) {
    return path.left(2);
  }
  if (path.startsWith(QLatin1String("\\\\"))) {
    // A network share, \\server\share: both names must be there.
    const auto serverEnd = path.indexOf(QLatin1Char('\\'), 2);
    // A serverEnd of -1 (no backslash after the server) or 2 (an empty server name, as in
    // "\\\share") gives no drive.
    if (serverEnd <= 2) {
      return {};
    }
    const auto shareEnd = path.indexOf(QLatin1Char('\\'), serverEnd + 1);
    const QString share = shareEnd < 0 ? path : path.left(shareEnd);
    // The share name must not be empty: "\\srv\" gives "", while "\\srv\sh\x" gives "\\srv\sh".
    return share.size() > serverEnd + 1 ? share : QString();
  }
  return {};
}

} // namespace platform
