/*
 * Carries out Windows-path file operations on the host through HostDrives. HostPath turns each
 * path into a host path, or throws "path not found", and stat-based checks choose between results
 * and Failure exceptions. Existence checks go through Locate for one path, or through one Table
 * for a batch. Writes pass a fixed order of refusals before WriteThroughRename replaces the file.
 */
#include "platform/host/host_file_system.h"

#include "platform/host/own_files.h"
#include "platform/host/side_by_side_checks.h"
#include "platform/host/write_through_rename.h"
#include "platform/windows_path.h"
#include "platform/write_leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::host {

namespace {

enum class Kind { Missing, Folder, File, Special };

// Follows symbolic links, as opening the path would.
Kind KindOf(const QString &hostPath) {
  struct stat info {};
  if (::stat(QFile::encodeName(hostPath).constData(), &info) != 0) {
    return Kind::Missing;
  }
  if (S_ISDIR(info.st_mode)) {
    return Kind::Folder;
  }
  return S_ISREG(info.st_mode) ? Kind::File : Kind::Special;
}

// Read-only: no write permission for anyone, or none for this user.
bool ReadOnly(const QString &hostPath) {
  const QByteArray name = QFile::encodeName(hostPath);
  struct stat info {};
  // A failed stat counts as read-only. The 0222 test makes a file with no write bits read-only
  // even for a user whom access() lets write.
  return ::stat(name.constData(), &info) != 0 || (info.st_mode & 0222) == 0 ||
         ::access(name.constData(), W_OK) != 0;
}

int Attributes(const QString &hostPath, int base) {
  int attributes = base;
  if (ReadOnly(hostPath)) {
    attributes |= Attr::ReadOnly;
  }
  // A name starting with a dot, such as ".profile", is also Hidden.
  if (QFileInfo(hostPath).fileName().startsWith(QLatin1Char('.'))) {
    attributes |= Attr::Hidden;
  }
  return attributes;
}

[[noreturn]] void Fail(const char *what, const QString &path) {
  // The message is the kind of failure, then the path asked for, as in "path not found: C:\x".
  throw Failure(std::string(what) + ": " + path.toStdString());
}

} // namespace

HostFileSystem::HostFileSystem(const HostDrives &drives) : drives_(drives) {}

QString HostFileSystem::HostPath(const QString &path) const {
  const std::optional<QString> host = drives_.ToHost(path);
  if (!host) {
    Fail("path not found", path);
  }
  return *host;
}

QStringList HostFileSystem::DrivePaths(const QStringList &paths) const {
  QStringList named = paths; // shared until a host path has to be named anew
  for (qsizetype i = 0; i < paths.size(); ++i) {
    // Only host paths are renamed; one that no drive holds becomes "".
    if (paths.at(i).startsWith(QLatin1Char('/'))) {
      named[i] = drives_.DrivePath(paths.at(i));
    }
  }
  return named;
}

bool HostFileSystem::FileExists(const QString &path) {
  const std::optional<HostEntry> entry = drives_.Locate(path);
  // Anything that exists and is not a folder counts, pipes and devices included.
  return entry && entry->stamp.exists && !entry->stamp.folder;
}

bool HostFileSystem::FolderExists(const QString &path) {
  const std::optional<HostEntry> entry = drives_.Locate(path);
  return entry && entry->stamp.folder;
}

std::vector<bool> HostFileSystem::FilesExist(const QStringList &paths) {
  // Table is taken once, so the whole batch is answered against one state of the drives.
  return KindsAre(drives_.Table(), DrivePaths(paths), ListedFolders::Kind::File);
}

std::vector<bool> HostFileSystem::FoldersExist(const QStringList &paths) {
  return KindsAre(drives_.Table(), DrivePaths(paths), ListedFolders::Kind::Folder);
}

void HostFileSystem::CreateFolder(const QString &path) {
  const QString host = HostPath(path);
  // Anything already there, of any kind, is refused. mkdir makes one level only, so a missing
  // parent fails as "path not found".
  if (KindOf(host) != Kind::Missing) {
    Fail("file already exists", path);
  }
  if (!QDir().mkdir(host)) {
    Fail("path not found", path);
  }
}

void HostFileSystem::DeleteFile(const QString &path) {
  const QString host = HostPath(path);
  const Kind kind = KindOf(host);
  // Folders and missing paths fail; pipes and devices may be deleted like files.
  if (kind != Kind::File && kind != Kind::Special) {
    Fail("file not found", path);
  }
  if (!QFile::remove(host)) {
    Fail("permission denied", path);
  }
}

int HostFileSystem::GetFileAttributes(const QString &path) {
  const QString host = HostPath(path);
  // A regular file gets Archive and a special file gets System. A folder or a missing path asked
  // for as a file fails.
  switch (KindOf(host)) {
  case Kind::File:
    return Attributes(host, Attr::Archive);
  case Kind::Special:
    return Attributes(host, Attr::System);
  default:
    Fail("file not found", path);
  }
}

int HostFileSystem::GetFolderAttributes(const QString &path) {
  const QString host = HostPath(path);
  if (KindOf(host) != Kind::Folder) {
    Fail("path not found", path);
  }
  return Attributes(host, Attr::Directory);
}

Drive HostFileSystem::GetDrive(const QString &driveName) {
  // A name with no letter, or a letter that is not in the current list, falls through to the
  // failure.
  const std::optional<QChar> letter = DriveLetterOf(driveName);
  if (letter) {
    for (const Drive &drive : drives_.List()) {
      if (drive.DriveLetter == QString(*letter)) {
        return drive;
      }
    }
  }
  Fail("drive not found", driveName);
}

QByteArray HostFileSystem::ReadFile(const QString &path) {
  RegularFileRead read = ReadRegularFile(HostPath(path), Owners::OwnOnly);
  if (!read.content) {
    Fail(read.failure, path);
  }
  return std::move(*read.content);
}

void HostFileSystem::WriteFile(const QString &path, const QByteArray &content) {
  // New files are made with mode 0666; an existing file is replaced as WriteThroughRename does it.
  Write(path, content, 0666);
}

bool HostFileSystem::OwnedByAnotherUser(const QString &path) {
  const std::optional<QString> host = drives_.ToHost(path);
  // A path that no drive holds is reported as not another user's.
  return host && host::OwnedByAnotherUser(*host);
}

void HostFileSystem::CopyFile(const QString &from, const QString &to) {
  const QString host = HostPath(from);
  RegularFileRead read = ReadRegularFile(host, Owners::OwnOnly);
  if (!read.content) {
    Fail(read.failure, from);
  }
  // The copy is readable by no one the file is not readable by.
  struct stat info {};
  if (::stat(QFile::encodeName(host).constData(), &info) != 0) {
    Fail("cannot read", from);
  }
  // Only the permission bits are carried over; setuid, setgid and sticky bits are dropped.
  Write(to, *read.content, info.st_mode & 0777);
}

void HostFileSystem::Write(const QString &path, const QByteArray &content, unsigned newFileMode) {
  const std::optional<QString> host = drives_.ToHost(path);
  // The checks below run in order and the first that matches decides. A path no drive holds gives
  // ENOENT, a folder gives EISDIR.
  const Kind kind = host ? KindOf(*host) : Kind::Missing;
  int error = 0;
  if (!host) {
    error = ENOENT;
  } else if (kind == Kind::Folder) {
    error = EISDIR;
  } else if (kind == Kind::Special) {
    error = EINVAL; // a pipe or a device is never replaced by a data file
  } else if (kind == Kind::File && ReadOnly(*host)) {
    // A file marked read-only keeps its content, as on Windows, although the rename would pass.
    error = EACCES;
  } else if (host::OwnedByAnotherUser(*host)) {
    // Nothing is written through another user's link, nor over another user's file.
    throw WriteRefused("it belongs to another user");
  } else if (WriteThroughRename(*host, content, newFileMode, &error)) {
    return;
  }
  throw WriteRefused(std::strerror(error));
}

void HostFileSystem::DeleteLeftoverWrites(const QString &path) {
  const QFileInfo file(HostPath(path));
  const QString name = file.fileName();
  const QDir folder = file.dir();
  // Only plain files, hidden ones included and links excluded, in the target's own folder are
  // checked. A failed remove is ignored.
  for (const QString &entry :
       folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
    if (IsWriteLeftoverOf(entry, name)) {
      QFile::remove(folder.filePath(entry));
    }
  }
}

} // namespace platform::host
