// Browsing: the drive, folder and file lists, which always show one folder together, and what a
// chosen folder or file fills in.

#include "core/data/browse_folder.h"
#include "core/data/folder_paths.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "platform/failure_log.h"
#include "windows/browse/frm_browse.h"
#include "windows/change_by_code.h"

void frmBrowse::ShowFolderOrNearest(const QString &folder) {
  const QString shown = ExistingFolderFor(p_, folder, DirWork.Path());
  if (DriveWork.Drive().compare(shown.left(2), Qt::CaseInsensitive) != 0) {
    ChangeByCodeRaised raised(p_.windows.ChangeByCode);
    DriveWork.setDrive(shown);
  }
  DirWork.setPath(shown);
}

void frmBrowse::DriveWork_Change() {
  if (p_.windows.ChangeByCode != 0)
    return;
  try {
    const QString drive = DriveWork.Drive();
    p_.windows.BrowseDriveType = ActDeclareDriveType(p_, drive.left(3));
    DirWork.setPath(drive); // the drive's current folder; the folder handler runs
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
    platform::LogTrappedFailure(QStringLiteral("MessageDriveNotReady"));
    try {
      // The drive list shows the drive of the folder the other two lists still show.
      ChangeByCodeRaised raised(p_.windows.ChangeByCode);
      DriveWork.setDrive(DirWork.Path());
    } catch (const platform::Failure &) {
      // That drive went away too: the list shows what it can.
    }
    p_.message.MessageKey = QStringLiteral("MessageDriveNotReady");
    MessageProcess(p_);
  }
}

void frmBrowse::DirWork_Change() {
  WindowState &w = p_.windows;
  if (w.ChangeByCode != 0)
    return;
  const QString folder = DirWork.Path();
  const QString slash = WithBackslash(folder);
  if (InWindowsFolder(p_, slash)) {
    {
      ChangeByCodeRaised raised(w.ChangeByCode);
      const QString back = ExistingFolderFor(p_, w.BrowseCurrentFolder, folder);
      DirWork.setPath(back);
      FileWork.setPath(back);
      DriveWork.setDrive(back);
    }
    TellWindowsFolderRefusedOnce(p_);
    return;
  }

  FileWork.setPath(folder);
  p_.settings.BrowseLastFolder = folder;
  w.BrowseCurrentFolder = folder;
  BrowseCurrentFolderSlash = slash;
  if (w.OpenPaneIndex == PaneAddItem) {
    if (w.BrowseTypeOption == AddTypeFolder)
      TextAddPath.setText(folder);
    if (TextAddName.Enabled())
      TextAddName.SetFocus();
  } else if (w.OpenPaneIndex == PaneOpen) {
    PictureSelectOK.setEnabled(false);
    PictureSelectOK.setPicture(p_.theme.PicMidDisabled);
  }
}

void frmBrowse::FileWork_Click() {
  if (p_.windows.ChangeByCode != 0)
    return;
  const bool selected = FileWork.ListIndex() != -1;
  PictureSelectOK.setEnabled(selected);
  PictureSelectOK.setPicture(selected ? p_.theme.PicMidUp.at(ButtonNeutral)
                                      : p_.theme.PicMidDisabled);
  if (p_.windows.OpenPaneIndex != PaneAddItem)
    return;
  TextAddName.setText(QString());
  // No file chosen leaves no path: the folder alone is not an item of this type.
  TextAddPath.setText(selected ? BrowseCurrentFolderSlash + FileWork.FileName() : QString());
  if (TextAddName.Enabled())
    TextAddName.SetFocus();
}
