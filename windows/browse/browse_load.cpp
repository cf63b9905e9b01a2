// Loading the pane the first time it opens: the lists in the program's folder, then in the folder
// start-up settled on (the one the pane showed when the program last ended, on a fixed drive).

#include "core/data/browse_folder.h"
#include "core/data/folder_paths.h"
#include "core/program.h"
#include "windows/browse/frm_browse.h"
#include "windows/change_by_code.h"
#include "windows/program_windows.h"

void frmBrowse::Form_Load() {
  PictureNo.setBorderStyle(0);
  PictureBrowse.Move(120, 120);
  setWidth(5400);
  setHeight(8652);
  FrameSelect.setBorderStyle(0);

  // The lists start where a folder list starts, in the program's own folder, which the drive list
  // remembers for its drive.
  const platform::Platform &services = p_.platform;
  DirWork.setFileSystem(services.drives, services.fs, p_.start.AppFolder, w_.BrowseFolderReader);
  DriveWork.setFileSystem(services.drives, services.fs, DirWork.Path());
  FileWork.setFileSystem(services.drives, services.fs, w_.BrowseFolderReader);

  WindowState &w = p_.windows;
  const QString folder = ExistingFolderFor(p_, w.BrowseCurrentFolder, DirWork.Path());
  try {
    ChangeByCodeRaised raised(w.ChangeByCode);
    DriveWork.setDrive(folder);
    DirWork.setPath(folder);
  } catch (const platform::Failure &) {
    // Its drive went away this very moment: the lists stay in the program's folder.
  }
  if (!DirWork.Path().isEmpty())
    FileWork.setPath(DirWork.Path());
  BrowseCurrentFolderSlash = WithBackslash(w.BrowseCurrentFolder);
  // A folder gone since start-up: the lists moved to its nearest parent, as the pane's opening
  // always moved them there from the folder they still showed.
  if (!w.BrowseCurrentFolder.isEmpty() && DirWork.Path() != w.BrowseCurrentFolder)
    DirWork_Change();
}
