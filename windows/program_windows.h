#pragma once
// The program's windows, living until it ends: the main bar, made with the program; the Add Item /
// Open pane, the pane window and the QuickLauncher, made together at the first use of any of them
// (start-up shows the bar first); and the help window of the present showing. Each window reaches
// the others through this set.

#include "windows/help/help_window.h"
#include "windows/main/frm_main.h"

#include <memory>

class frmBrowse;
class frmChoose;
class frmQuick;
struct Program;

struct ProgramWindows {
  explicit ProgramWindows(Program &p);
  ProgramWindows(const ProgramWindows &) = delete;
  ProgramWindows &operator=(const ProgramWindows &) = delete;
  ~ProgramWindows();

  frmBrowse &Browse();
  frmChoose &Choose();
  frmQuick &Quick();

  frmMain Main;
  HelpWindow Help; // made anew at every showing

private:
  struct Panes;
  Panes &MadePanes();

  Program &p_;
  std::unique_ptr<Panes> panes_;
};
