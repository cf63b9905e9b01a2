#include "platform/host/path_translation.h"

#include "platform/windows_path.h"

#include <QDir>
#include <QFileInfo>

namespace platform::host {

namespace {

bool Holds(const QString &folder, const QString &path) {
  return folder == QLatin1String("/") || path == folder ||
         path.startsWith(folder + QLatin1Char('/'));
}

bool Expressible(const QString &hostRest) {
  return !hostRest.contains(QLatin1Char('\\')) && !hostRest.contains(QLatin1Char('"')) &&
         !hostRest.contains(QLatin1Char('\r')) && !hostRest.contains(QLatin1Char('\n'));
}

// The name of the entry of folder that element stands for.
QString MatchEntry(const QString &folder, const QString &element) {
  if (QFileInfo::exists(folder + QLatin1Char('/') + element)) {
    return element;
  }
  const QStringList entries = QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString &entry : entries) {
    if (entry.compare(element, Qt::CaseInsensitive) == 0) {
      return entry;
    }
  }
  return element;
}

} // namespace

std::optional<QString> HostToWindows(const std::vector<DriveFolder> &drives,
                                     const QString &hostPath) {
  if (!hostPath.startsWith(QLatin1Char('/'))) {
    return std::nullopt;
  }
  const QString path = QDir::cleanPath(hostPath);
  const DriveFolder *best = nullptr;
  for (const DriveFolder &drive : drives) {
    if (Holds(drive.hostFolder, path) &&
        (!best || drive.hostFolder.size() > best->hostFolder.size())) {
      best = &drive;
    }
  }
  if (!best) {
    return std::nullopt;
  }
  QString rest = best->hostFolder == QLatin1String("/") ? path : path.mid(best->hostFolder.size());
  if (!Expressible(rest)) {
    return std::nullopt;
  }
  rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
  if (rest.isEmpty()) {
    rest = QStringLiteral("\\");
  }
  return QString(best->letter) + QLatin1Char(':') + rest;
}

std::optional<QString> WindowsToHost(const std::vector<DriveFolder> &drives,
                                     const QString &windowsPath) {
  if (windowsPath.size() < 2 || windowsPath[1] != QLatin1Char(':')) {
    return std::nullopt;
  }
  const auto drive = std::find_if(drives.begin(), drives.end(), [&](const DriveFolder &candidate) {
    return candidate.letter == windowsPath[0].toUpper();
  });
  if (drive == drives.end()) {
    return std::nullopt;
  }
  const std::optional<QStringList> kept = ElementsBelowDrive(windowsPath.mid(2));
  if (!kept) {
    return std::nullopt;
  }
  QString host = drive->hostFolder;
  for (const QString &element : *kept) {
    const QString folder = host;
    if (!host.endsWith(QLatin1Char('/'))) {
      host += QLatin1Char('/');
    }
    host += MatchEntry(folder, element);
  }
  return host;
}

} // namespace platform::host
