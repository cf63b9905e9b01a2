#pragma once
// The Code And Command pane on a program with its real windows, opened with the bar's button.

#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"

class CodeCommandTest : public MainBarTest {
protected:
  // Starts the program and opens the pane with the bar's Code And Command button.
  void OpenPane() {
    Start();
    tk::test::Click(bar.PictureMenu[3]);
  }

  // Chooses a row of a code list as a user's pick would.
  static void Choose(tk::ComboBox &list, int row) { list.setListIndex(row); }

  // The pane window, made at its first use as the bar's buttons make it.
  frmChoose &c() { return w.Choose(); }
};
