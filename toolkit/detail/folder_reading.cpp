/*
 * Turns folder paths into one normal form, "X:\a\b", checks that a folder can be reached, and
 * lists the names a file-system list shows. NormalFolder resolves a relative path against a base
 * folder and folds "." and ".." away. ShownSubfolders and ShownFiles take raw names from a
 * FolderReader, drop names starting with "." and names holding a backslash, quote, CR or LF, and
 * sort the rest. HostFolderReader finds a folder's host path through drives_ and reads it with
 * QDir; a folder without a host path reads as empty.
 */
#include "toolkit/detail/folder_reading.h"

#include "platform/platform.h"
#include "platform/program_file.h"
#include "toolkit/detail/wildcard.h"
#include "toolkit/folder_reader.h"
#include "toolkit/text_compare.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace tk {

namespace {

bool IsDriveStart(const QString &path) {
  // Only an ASCII letter counts, so a path starting with another letter and a colon is not taken
  // as a drive.
  return path.size() >= 2 && path[0].isLetter() && path[0].unicode() < 128 &&
         path[1] == QLatin1Char(':');
}

bool Expressible(const QString &name) {
  return !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('\\')) &&
         !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\r')) &&
         !name.contains(QLatin1Char('\n'));
}

QStringList Sorted(QStringList names) {
  // Stable, so names equal apart from letter case keep the reader's order.
  std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
    return CompareIgnoringCase(a, b) < 0;
  });
  return names;
}

// The patterns of a "*.exe;*.com" list.
QStringList PatternsOf(const QString &patterns) {
  QStringList result;
  // "*.exe; *.com" gives "*.exe" and "*.com"; empty segments are skipped, so an empty list gives
  // no patterns and only programs can show.
  for (const QString &pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    result.append(pattern.trimmed());
  }
  return result;
}

bool Matches(const QStringList &patterns, const QString &name) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](const QString &pattern) { return MatchesWildcard(pattern, name); });
}

} // namespace

QString NormalFolder(const QString &path, const QString &base) {
  QString full = path.trimmed();
  full.replace(QLatin1Char('/'), QLatin1Char('\\'));
  // A path such as "E:foo" already counts as absolute and becomes "E:\foo".
  if (!IsDriveStart(full)) {
    if (!IsDriveStart(base)) {
      return {};
    }
    // Base "E:\Apps": "\Tools" becomes "E:\Tools", while "..\Tools" becomes "E:\Apps\..\Tools".
    full = full.startsWith(QLatin1Char('\\')) ? base.left(2) + full : WithBackslash(base) + full;
  }
  QStringList kept;
  for (const QString &element : full.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
    if (element == QLatin1String(".")) {
      continue;
    }
    if (element == QLatin1String("..")) {
      // ".." at the root is dropped, so "E:\..\x" gives "E:\x".
      if (!kept.isEmpty()) {
        kept.removeLast();
      }
      continue;
    }
    kept.append(element);
  }
  // With nothing kept this gives the root "E:\", which keeps its backslash.
  return full.left(1).toUpper() + QStringLiteral(":\\") + kept.join(QLatin1Char('\\'));
}

QChar DriveLetterOf(const QString &folder) {
  return folder.isEmpty() ? QChar() : folder[0].toUpper();
}

void RequireFolder(const platform::Drives &drives, platform::FileSystem &fs,
                   const QString &folder) {
  const QChar letter = DriveLetterOf(folder);
  const std::vector<platform::Drive> table = drives.List();
  // Only single-character entries in the drive table can match the folder's upper-case letter.
  const bool known = std::any_of(table.begin(), table.end(), [&](const platform::Drive &drive) {
    return drive.DriveLetter.size() == 1 && drive.DriveLetter[0].toUpper() == letter;
  });
  // The drive is checked before the folder, so an unknown or unready drive reports "Device
  // unavailable" rather than "Path not found".
  if (!known || !fs.GetDrive(QString(letter) + QLatin1Char(':')).IsReady) {
    throw platform::Failure("Device unavailable");
  }
  if (!fs.FolderExists(folder)) {
    throw platform::Failure("Path not found");
  }
}

QStringList ShownSubfolders(FolderReader &reader, const QString &folder) {
  QStringList names;
  for (const QString &name : reader.SubfolderNames(folder)) {
    if (Expressible(name)) {
      names.append(name);
    }
  }
  return Sorted(names);
}

QStringList ShownFiles(FolderReader &reader, const QString &folder, const QString &patterns,
                       bool withPrograms) {
  const QStringList wanted = PatternsOf(patterns);
  QSet<QString> programs;
  if (withPrograms) {
    const QStringList found = reader.ProgramNames(folder);
    // Program names are matched exactly, so a program shows even when no pattern matches its name.
    programs = QSet<QString>(found.begin(), found.end());
  }
  QStringList names;
  for (const QString &name : reader.FileNames(folder)) {
    if (Expressible(name) && (Matches(wanted, name) || programs.contains(name))) {
      names.append(name);
    }
  }
  return Sorted(names);
}

QStringList HostFolderReader::SubfolderNames(const QString &folder) {
  const std::optional<QString> host = drives_.ToHost(folder);
  return host ? QDir(*host).entryList(QDir::Dirs | QDir::NoDotAndDotDot) : QStringList();
}

QStringList HostFolderReader::FileNames(const QString &folder) {
  const std::optional<QString> host = drives_.ToHost(folder);
  return host ? QDir(*host).entryList(QDir::Files) : QStringList();
}

QStringList HostFolderReader::ProgramNames(const QString &folder) {
  const std::optional<QString> host = drives_.ToHost(folder);
  if (!host) {
    return {};
  }
  QStringList names;
  // The executable bit first: only those files are opened to look at their content.
  for (const QFileInfo &file : QDir(*host).entryInfoList(QDir::Files | QDir::Executable)) {
    if (platform::IsProgramFile(file)) {
      names.append(file.fileName());
    }
  }
  return names;
}

QString WithBackslash(const QString &folder) {
  // "E:\" stays as it is; "E:\Apps" becomes "E:\Apps\".
  return folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('\\');
}

} // namespace tk
