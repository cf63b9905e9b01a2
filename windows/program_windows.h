#pragma once
// The program's windows, living until it ends: the main bar, made with the program; the Add Item /
// Open pane, the pane window and the QuickLauncher, each made the first time it is used, which is
// the first time it shows; and the help window of the present showing. Each window reaches the
// others through this set.

#include "windows/help/help_window.h"
#include "windows/main/frm_main.h"
#include "windows/pane_switch.h"

#include <memory>

class frmBrowse;
class frmChoose;
class frmQuick;
struct Program;

namespace tk {
class FolderReader;
} // namespace tk

struct ProgramWindows {
  explicit ProgramWindows(Program &p);
  ProgramWindows(const ProgramWindows &) = delete;
  ProgramWindows &operator=(const ProgramWindows &) = delete;
  ~ProgramWindows();

  // The window, made, loaded and painted in the current theme at its first use.
  frmBrowse &Browse();
  frmChoose &Choose();
  frmQuick &Quick();
  // The window if it is made, else null: a window not made yet has nothing to hide or follow.
  frmBrowse *MadeBrowse() const { return browse_.get(); }
  frmChoose *MadeChoose() const { return choose_.get(); }
  frmQuick *MadeQuick() const { return quick_.get(); }

  frmMain Main;
  HelpWindow Help; // made anew at every showing
  PaneSwitch Panes;
  // Where the Add Item / Open pane's lists read folder contents: the host folders unless a test
  // gives its own reader before the pane is made.
  tk::FolderReader *BrowseFolderReader = nullptr;

private:
  Program &p_;
  std::unique_ptr<frmBrowse> browse_;
  std::unique_ptr<frmChoose> choose_;
  std::unique_ptr<frmQuick> quick_;
};
