#pragma once
// The Launch List pane on a program with its real windows: items are listed as the list readers
// list them (the merged pair and, for File, Folder and Program, the storage pair of the item's
// drive), the pane is opened with the bar's button, and its controls are pressed through the
// desktop, so a disabled or hidden button takes no press.

#include "assets/frm_but.h"
#include "core/lists/launch_list_remove.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/choose/frm_choose.h"

class LaunchListTest : public MainBarTest {
protected:
  LaunchListTest() {
    p.start.WindowsDirPath = "C:\\Windows\\";
    p.start.ProgramDriveLetter = "E";
    p.start.ProgramDriveLetterUpper = "E";
  }

  void List(int g, const QString &name, const QString &path) {
    p.lists.ListItem.at(static_cast<std::size_t>(g)).Insert(name, path);
    if (g < StoredGroupCount)
      StoragePairHolding(p, g, path).Insert(name, path);
  }

  // Starts the program and opens the pane with the bar's Launch List button.
  void OpenPane() {
    Start();
    Reopen();
  }
  // Opens the pane again after it was closed.
  void Reopen() { tk::test::Click(bar.PictureMenu[2]); }
  void ClosePane() { tk::test::Click(c().PictureHideList); }

  static QStringList Names(const ListPair &pair) {
    QStringList names;
    for (int i = 0; i < pair.Count(); ++i)
      names << pair.Names.At(i);
    return names;
  }
  QStringList Merged(int g) { return Names(p.lists.ListItem.at(static_cast<std::size_t>(g))); }
  QStringList Stored(int g) { return Names(p.lists.HDDItem.at(static_cast<std::size_t>(g))); }
  QStringList StoredPortable(int g) {
    return Names(p.lists.USBItem.at(static_cast<std::size_t>(g)));
  }
  QStringList Shown(const tk::ComboBox &list) {
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i)
      items << list.List(i);
    return items;
  }

  const tk::Picture &Mid(int colour) {
    return p.theme.PicMidUp.at(static_cast<std::size_t>(colour));
  }

  // The pane window, made at its first use as the bar's buttons make it.
  frmChoose &c() { return w.Choose(); }
};
