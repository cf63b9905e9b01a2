/*
 * Maps between host paths and Windows drive paths through the drive table. HostToWindows picks the
 * ready drive with the longest folder that holds the cleaned path and turns its rest into
 * backslashed form. LocateOnHost first builds a plain path in one piece and stamps it; only when
 * that is missing does it build the exact path from the kept elements, and only when that too is
 * missing does it match each element against its folder's entries ignoring case. A stamp already
 * taken is reused rather than looked up again.
 */
#include "platform/host/path_translation.h"

#include "platform/host/file_stamp.h"
#include "platform/windows_path.h"

#include <QDir>

#include <algorithm>

namespace platform::host {

namespace {

// "/" holds every path; any other folder must end at a whole element: "/mnt/c" holds "/mnt/c" and
// "/mnt/c/x" but not "/mnt/cd".
bool Holds(const QString &folder, const QString &path) {
  return folder == QLatin1String("/") || path == folder ||
         path.startsWith(folder + QLatin1Char('/'));
}

// Once "/" becomes "\", a backslash inside a host name would read as a separator.
bool Expressible(const QString &hostRest) {
  return !hostRest.contains(QLatin1Char('\\')) && !hostRest.contains(QLatin1Char('"')) &&
         !hostRest.contains(QLatin1Char('\r')) && !hostRest.contains(QLatin1Char('\n'));
}

// The name of the entry of folder that element stands for.
QString MatchEntry(const QString &folder, const QString &element) {
  // An entry that exists as written wins without listing the folder.
  if (StampOf(folder + QLatin1Char('/') + element).exists) {
    return element;
  }
  // Sorted by name, so among entries that differ only in case, the first in that order is taken.
  const QStringList entries = QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString &entry : entries) {
    if (entry.compare(element, Qt::CaseInsensitive) == 0) {
      return entry;
    }
  }
  // No match: the element names something not made yet.
  return element;
}

// The host path of a plain path below a drive, made in one piece; nullopt for any other path,
// which is taken apart element by element.
std::optional<QString> PlainHostPath(const QString &hostFolder, QStringView rest) {
  QVarLengthArray<QStringView, 16> elements;
  // An empty list ("" or only backslashes) goes the longer way, which yields the drive's folder
  // itself.
  if (!PlainElements(rest, elements) || elements.isEmpty()) {
    return std::nullopt;
  }
  QStringView folder(hostFolder);
  // Without the chop, a drive folder "/mnt/c/" and rest "\a\b" would give "/mnt/c//a/b" rather
  // than "/mnt/c/a/b".
  if (folder.endsWith(u'/')) {
    folder.chop(1);
  }
  QString host;
  host.reserve(folder.size() + 1 + rest.size());
  host.append(folder);
  for (const QStringView element : elements) {
    host.append(u'/').append(element);
  }
  return host;
}

} // namespace

bool PlainElements(QStringView rest, QVarLengthArray<QStringView, 16> &elements) {
  qsizetype start = 0;
  // The loop runs to i == size so the last element is closed there: "\a\\b\" gives "a" and "b",
  // while "\a\..\b" or "\a/b" gives false.
  for (qsizetype i = 0; i <= rest.size(); ++i) {
    if (i < rest.size()) {
      if (rest[i] == QLatin1Char('/')) {
        return false;
      }
      if (rest[i] != QLatin1Char('\\')) {
        continue;
      }
    }
    const QStringView element = rest.sliced(start, i - start);
    start = i + 1;
    if (element == QLatin1String(".") || element == QLatin1String("..")) {
      return false;
    }
    if (!element.isEmpty()) {
      elements.push_back(element);
    }
  }
  return true;
}

const DriveFolder *ReadyDriveOf(const std::vector<DriveFolder> &drives,
                                const QString &windowsPath) {
  // Needs at least a letter and a colon; "c:\x" is looked up as 'C'.
  if (windowsPath.size() < 2 || windowsPath[1] != QLatin1Char(':')) {
    return nullptr;
  }
  const QChar letter = windowsPath[0].toUpper();
  const auto drive = std::find_if(drives.begin(), drives.end(),
                                  [letter](const DriveFolder &d) { return d.letter == letter; });
  // The folder of a volume that went away may still be there, empty, on the disk below it:
  // nothing may be read from or written into it in the drive's name.
  return drive == drives.end() || !drive->ready ? nullptr : &*drive;
}

std::optional<QString> HostToWindows(const std::vector<DriveFolder> &drives,
                                     const QString &hostPath) {
  if (!hostPath.startsWith(QLatin1Char('/'))) {
    return std::nullopt;
  }
  // ".." and "." are resolved as text, so "/mnt/c/../c/x" is matched as "/mnt/c/x".
  const QString path = QDir::cleanPath(hostPath);
  const DriveFolder *best = nullptr;
  for (const DriveFolder &drive : drives) {
    // With drives at "/" and "/home", "/home/a" goes to the latter.
    if (drive.ready && Holds(drive.hostFolder, path) &&
        (!best || drive.hostFolder.size() > best->hostFolder.size())) {
      best = &drive;
    }
  }
  if (!best) {
    return std::nullopt;
  }
  // Under "/mnt/c", "/mnt/c/a" leaves "/a", which becomes "\a"; the folder itself leaves "", which
  // becomes "\".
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
  const DriveFolder *drive = ReadyDriveOf(drives, windowsPath);
  if (!drive) {
    return std::nullopt;
  }
  // Most paths are plain and come with the case they have on the disk: one look answers.
  const std::optional<QString> plain =
      PlainHostPath(drive->hostFolder, QStringView(windowsPath).sliced(2));
  // Kept so that, when a plain path was built, the exact path below reuses this stamp.
  FileStamp plainStamp;
  if (plain) {
    plainStamp = StampOf(*plain);
    if (plainStamp.exists) {
      return HostEntry{*plain, plainStamp};
    }
  }
  const std::optional<QStringList> kept = ElementsBelowDrive(windowsPath.mid(2));
  if (!kept) {
    return std::nullopt;
  }
  const auto below = [](const QString &folder, const QString &name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
  };
  QString exact = drive->hostFolder;
  for (const QString &element : *kept) {
    exact = below(exact, element);
  }
  const FileStamp exactStamp = plain ? plainStamp : StampOf(exact);
  // An empty list names the drive's folder itself, returned even when it is missing.
  if (kept->isEmpty() || exactStamp.exists) {
    return HostEntry{exact, exactStamp};
  }
  QString host = drive->hostFolder;
  // Each element is matched in the folder built so far, so a case difference high up is settled
  // before the next level is listed.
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
