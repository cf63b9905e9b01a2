#include "platform/platform.h"

namespace platform {

QString FileSystem::GetExtensionName(const QString &path) {
  const int lastElement = static_cast<int>(path.lastIndexOf(QLatin1Char('\\'))) + 1;
  const int dot = static_cast<int>(path.lastIndexOf(QLatin1Char('.')));
  if (dot < lastElement) {
    return {};
  }
  return path.mid(dot + 1);
}

QString FileSystem::GetDriveName(const QString &path) {
  if (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter()) {
    return path.left(2);
  }
  if (path.startsWith(QLatin1String("\\\\"))) {
    // A network share: \\server\share
    const int serverEnd = static_cast<int>(path.indexOf(QLatin1Char('\\'), 2));
    if (serverEnd < 0) {
      return {};
    }
    const int shareEnd = static_cast<int>(path.indexOf(QLatin1Char('\\'), serverEnd + 1));
    return shareEnd < 0 ? path : path.left(shareEnd);
  }
  return {};
}

} // namespace platform
