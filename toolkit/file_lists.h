#pragma once
// The drive, folder and file lists over the program's virtual drives. Paths are Windows paths;
// only platform::Drives knows the host folders behind them. Each list works once it has been
// given the platform services with setFileSystem.
//
// Folder contents come from a FolderReader: by default the host folders behind the drives.
//
// Failures the program traps (platform::Failure): writing Drive or Path for a drive that is not
// in the table or not ready, or Path for a folder that does not exist. The list keeps its former
// drive or folder then and runs no handler.

#include "toolkit/folder_reader.h"
#include "toolkit/list_controls.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform {
class Drives;
class FileSystem;
} // namespace platform

namespace tk {

class ListView;

// A drop-down list of the drives, each shown as its lower-case letter and a colon ("c:").
// Choosing a drive in the list runs Change without testing it; writing Drive tests it first.
class DriveListBox : public ListControl {
public:
  DriveListBox();
  DriveListBox(Container &parent, int left, int top, int width, int height);

  // Reads the drive table and selects startDrive's drive (or the first drive).
  void setFileSystem(const platform::Drives &drives, platform::FileSystem &fs,
                     const QString &startDrive);

  // The chosen drive as the list shows it ("c:").
  QString Drive() const;
  // Takes the drive letter from the text's first character ("E:\Apps" chooses "e:"); runs Change
  // when the drive differs. Throws platform::Failure for an unknown or not-ready drive.
  void setDrive(const QString &drive);

  // Reads the drive table again, keeping the chosen drive where it still exists.
  void Refresh();

  std::function<void()> Change;

protected:
  void SelectionChanged() override;

private:
  const platform::Drives *drives_ = nullptr;
  platform::FileSystem *fs_ = nullptr;
};

// A folder list: the drive's root, the folders down to the current one, then its subfolders.
// Path is the current folder ("C:\" for a root, else without a trailing "\"). List(-1) is the
// current folder, List(-2) its parent and so on; List(0..ListCount-1) are the subfolders (full
// paths), sorted without regard to case; hidden folders (names starting with ".") are left out.
// A single click selects an entry (ListIndex, Click); a double-click opens it (Path, Change).
class DirListBox : public Control {
public:
  DirListBox();
  DirListBox(Container &parent, int left, int top, int width, int height);
  ~DirListBox() override;

  // Gives the services and shows startPath (or the first ready drive's root). Without a reader
  // the host folders behind the drives are read.
  void setFileSystem(const platform::Drives &drives, platform::FileSystem &fs,
                     const QString &startPath, FolderReader *reader = nullptr);

  QString Path() const { return path_; }
  // A full path, or a drive alone ("e:", also as a drive list shows it) for that drive's last
  // folder in this list (its root at first). Runs Change when the folder differs (letter case
  // aside). Throws platform::Failure for an unknown or not-ready drive or a missing folder.
  void setPath(const QString &path);

  int ListCount() const { return static_cast<int>(subfolders_.size()); }
  QString List(int index) const;
  // -1 is the current folder, -2 its parent, ...; 0.. the subfolders. Runs Click when it differs.
  int ListIndex() const { return listIndex_; }
  void setListIndex(int index);

  // Reads the subfolders again.
  void Refresh();

  std::function<void()> Change;

protected:
  void MouseClicked() override;
  void Showing() override;

private:
  void UserSelected(int row);
  void UserOpened(int row);
  // Reads the subfolders of path_ and shows the entries with the selection.
  void Read();

  std::unique_ptr<ListView> view_;
  const platform::Drives *drives_ = nullptr;
  platform::FileSystem *fs_ = nullptr;
  std::unique_ptr<HostFolderReader> hostReader_;
  FolderReader *reader_ = nullptr;
  QString path_;
  QStringList ancestors_; // root first, the current folder last
  QStringList subfolders_;
  QStringList shown_; // the rows: the ancestors indented by depth, then the subfolders
  int listIndex_ = -1;
  QHash<QChar, QString> driveFolders_; // last folder per drive letter (upper case)
};

// The folder a folder list shows for a path, spelled as its Path is: "e:/Apps/../Tools/" gives
// "E:\Tools", a root keeps its backslash ("E:\"); "" for a path that names no drive.
QString ListedFolder(const QString &path);

// A file list: the files of Path that match Pattern ("*.exe"; several patterns separated by
// ";"), compared without regard to case, and, when the pattern is set withPrograms, the programs
// of Path as well; hidden files are left out. Writing Path or Pattern reads the folder again and
// leaves no selection. A click selects a file (Click).
class FileListBox : public ListControl {
public:
  FileListBox();
  FileListBox(Container &parent, int left, int top, int width, int height);

  // Without a reader the host folders behind the drives are read.
  void setFileSystem(const platform::Drives &drives, platform::FileSystem &fs,
                     FolderReader *reader = nullptr);

  QString Path() const { return path_; }
  // Throws platform::Failure for an unknown or not-ready drive or a missing folder.
  void setPath(const QString &path);
  QString Pattern() const { return pattern_; }
  // withPrograms lists the files this machine runs as programs too, whatever their names: native
  // programs carry no extension a pattern could name.
  void setPattern(const QString &pattern, bool withPrograms = false);

  // The selected file's name, "" when none.
  QString FileName() const { return Text(); }
  // Selects the file of that name in the list (Click when the selection differs); "" clears.
  void setFileName(const QString &name);

  // Reads the folder again; ListIndex stays where it still names an item, else -1 (no Click).
  void Refresh();

private:
  void Read();

  const platform::Drives *drives_ = nullptr;
  platform::FileSystem *fs_ = nullptr;
  std::unique_ptr<HostFolderReader> hostReader_;
  FolderReader *reader_ = nullptr;
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
  bool listsPrograms_ = false;
};

} // namespace tk
