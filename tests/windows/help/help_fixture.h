#pragma once
// The program with its real windows (see MainBarTest), its start-up defaults set, and the help
// window shown through the bar's "?" button.

#include "core/commands/completion.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/help/frm_help.h"

#include <stdexcept>

class HelpTest : public MainBarTest {
protected:
  HelpTest() {
    AtStartDefaultValue(p);
    p.start.WindowsUserName = QStringLiteral("tester");
  }

  // Starts the program on the first call, then shows the help window with the bar's button.
  frmHelp &ShowHelp() {
    if (!bar.Loaded())
      Start();
    bar.PictureHelp_Click();
    if (w.Help.Window() == nullptr)
      throw std::runtime_error("the help window did not load");
    return *w.Help.Window();
  }

  void SetTheme(int t) { ThemeCreate(p, t); }
};
