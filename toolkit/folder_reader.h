#pragma once
// Where the file-system lists read folder contents. The file-system object has no way to list a
// folder, so the lists read the host folders behind the virtual drives by default; a test on an
// in-memory file system gives a reader over its own folders instead.

#include <QString>
#include <QStringList>

namespace platform {
class Drives;
} // namespace platform

namespace tk {

class FolderReader {
public:
  virtual ~FolderReader() = default;
  // The names of the subfolders and of the files of a folder (a Windows path), unsorted; the
  // lists leave out hidden names, sort and match patterns themselves.
  virtual QStringList SubfolderNames(const QString &folder) = 0;
  virtual QStringList FileNames(const QString &folder) = 0;
  // The names of the files of the folder that this machine runs as programs, whatever their
  // names (platform/program_file.h).
  virtual QStringList ProgramNames(const QString &folder) = 0;
};

// Reads the host folder that the drive table maps a Windows folder to.
class HostFolderReader : public FolderReader {
public:
  explicit HostFolderReader(const platform::Drives &drives) : drives_(drives) {}
  QStringList SubfolderNames(const QString &folder) override;
  QStringList FileNames(const QString &folder) override;
  QStringList ProgramNames(const QString &folder) override;

private:
  const platform::Drives &drives_;
};

} // namespace tk
