#pragma once
// The file-system object on the host: Windows paths go through the drive table.

#include "platform/host/host_drives.h"
#include "platform/platform.h"

namespace platform::host {

class HostFileSystem : public FileSystem {
public:
  explicit HostFileSystem(const HostDrives &drives);

  bool FileExists(const QString &path) override;
  bool FolderExists(const QString &path) override;
  std::vector<bool> FilesExist(const QStringList &paths) override;
  std::vector<bool> FoldersExist(const QStringList &paths) override;
  void CreateFolder(const QString &path) override;
  void DeleteFile(const QString &path) override;
  int GetFileAttributes(const QString &path) override;
  int GetFolderAttributes(const QString &path) override;
  Drive GetDrive(const QString &driveName) override;
  QByteArray ReadFile(const QString &path) override;
  void WriteFile(const QString &path, const QByteArray &content) override;
  void DeleteLeftoverWrites(const QString &path) override;
  bool OwnedByAnotherUser(const QString &path) override;
  void CopyFile(const QString &from, const QString &to) override;

private:
  QString HostPath(const QString &path) const; // throws Failure when it cannot be translated
  QStringList DrivePaths(const QStringList &paths) const; // HostDrives::DrivePath of each
  // A new file is made with newFileMode (less the user's mask); an existing one keeps its own.
  void Write(const QString &path, const QByteArray &content, unsigned newFileMode);

  const HostDrives &drives_;
};

} // namespace platform::host
