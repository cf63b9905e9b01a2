// Loading the pane once at start-up: the lists in the program's folder, then, on a fixed drive,
// the folder the pane showed when the program last ended.

#include "core/program.h"
#include "windows/browse/folder_paths.h"
#include "windows/browse/frm_browse.h"

void frmBrowse::Form_Load() {
  PictureNo.setBorderStyle(0);
  SysFolderMsgArmed = -1;
  PictureBrowse.Move(120, 120);
  setWidth(5400);
  setHeight(8652);
  FrameSelect.setBorderStyle(0);

  // The lists start where a folder list starts: in the program's own folder.
  const platform::Platform &services = p_.platform;
  DirWork.setFileSystem(services.drives, services.fs, p_.start.AppFolder, folderReader_);
  DriveWork.setFileSystem(services.drives, services.fs, DirWork.Path());
  FileWork.setFileSystem(services.drives, services.fs, folderReader_);
  if (!DirWork.Path().isEmpty())
    FileWork.setPath(DirWork.Path());

  const QString last = p_.settings.BrowseLastFolder;
  if (!last.isEmpty() && p_.start.RunningFromRemovable == 0) {
    // A folder deleted since, or on a drive no longer there, gives way to its nearest existing
    // parent; the setting follows what is shown.
    const QString folder = ExistingFolderFor(last);
    DriveWork.setDrive(folder);
    if (DirWork.Path() != folder)
      DirWork.setPath(folder);
  }
  if (BrowseDriveType == 0)
    BrowseDriveType = ActDeclareDriveType(p_.windows.BrowseCurrentFolder.left(3));

  WindowState &w = p_.windows;
  w.BrowseCurrentFolder = DirWork.Path();
  p_.settings.BrowseLastFolder =
      BrowseDriveType == platform::Fixed ? w.BrowseCurrentFolder : QString();
  BrowseCurrentFolderSlash = WithBackslash(w.BrowseCurrentFolder);
}
