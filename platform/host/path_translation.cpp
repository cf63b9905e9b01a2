#include "platform/host/path_translation.h"

#include "platform/host/file_stamp.h"
#include "platform/windows_path.h"

#include <QDir>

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
  if (StampOf(folder + QLatin1Char('/') + element).exists) {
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
    if (drive.ready && Holds(drive.hostFolder, path) &&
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

std::optional<HostEntry> LocateOnHost(const std::vector<DriveFolder> &drives,
                                      const QString &windowsPath) {
  if (windowsPath.size() < 2 || windowsPath[1] != QLatin1Char(':')) {
    return std::nullopt;
  }
  const auto drive = std::find_if(drives.begin(), drives.end(), [&](const DriveFolder &candidate) {
    return candidate.letter == windowsPath[0].toUpper();
  });
  // The folder of a volume that went away may still be there, empty, on the disk below it:
  // nothing may be read from or written into it in the drive's name.
  if (drive == drives.end() || !drive->ready) {
    return std::nullopt;
  }
  const std::optional<QStringList> kept = ElementsBelowDrive(windowsPath.mid(2));
  if (!kept) {
    return std::nullopt;
  }
  const auto below = [](const QString &folder, const QString &name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
  };
  // Most paths come with the case they have on the disk: one look answers for every element.
  QString exact = drive->hostFolder;
  for (const QString &element : *kept) {
    exact = below(exact, element);
  }
  const FileStamp exactStamp = StampOf(exact);
  if (kept->isEmpty() || exactStamp.exists) {
    return HostEntry{exact, exactStamp};
  }
  QString host = drive->hostFolder;
  for (const QString &element : *kept) {
    host = below(host, MatchEntry(host, element));
  }
  const FileStamp stamp = host == exact ? exactStamp : StampOf(host);
  return HostEntry{host, stamp};
}

std::optional<QString> WindowsToHost(const std::vector<DriveFolder> &drives,
                                     const QString &windowsPath) {
  const std::optional<HostEntry> entry = LocateOnHost(drives, windowsPath);
  return entry ? std::optional<QString>(entry->path) : std::nullopt;
}

} // namespace platform::host
