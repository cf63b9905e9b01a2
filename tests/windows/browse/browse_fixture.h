#pragma once
// The Add Item / Open pane on a started program: the program on C:\Pexolar\, the Windows folder
// C:\Windows\, and folders and files the lists can show (put them through `folders`). The pane
// opens from the bar's buttons; picking goes through the lists as browsing does.

#include "tests/windows/main/main_bar_fixture.h"
#include "windows/browse/frm_browse.h"

class BrowsePaneTest : public MainBarTest {
protected:
  BrowsePaneTest() { RunFromDriveC(folders); }

  // Starts the program (windows loaded, bar shown) and opens pane 0 (Add Item) or 1 (Open).
  void Open(int pane) {
    Start();
    bar.PictureMenu_Click(pane);
  }

  // Browses to the folder: its drive in the drive list, then the folder itself.
  void BrowseTo(const QString &folder) {
    browse().DriveWork.setDrive(folder);
    browse().DirWork.setPath(folder);
  }
  // Browses to the file's folder and clicks the file in the file list.
  void PickFile(const QString &path) {
    const auto cut = path.lastIndexOf(QLatin1Char('\\'));
    BrowseTo(path.left(cut));
    browse().FileWork.setFileName(path.mid(cut + 1));
  }
  // Chooses the type of item, as a click on its option does.
  void ChooseType(int type) { browse().OptionBrowse[type].setValue(true); }

  // The pane, made at its first use as the bar's buttons make it.
  frmBrowse &browse() { return w.Browse(); }

  FakeFolderReader folders{fake.fs};
};
