#pragma once
// The program's windows, made once with the program and living until it ends: the main bar, the
// Add Item / Open pane, the pane window and the QuickLauncher; and the help window of the present
// showing. Each window reaches the others through this set.

#include "windows/browse/frm_browse.h"
#include "windows/choose/frm_choose.h"
#include "windows/help/frm_help.h"
#include "windows/help/help_window.h"
#include "windows/main/frm_main.h"
#include "windows/quick/frm_quick.h"

struct Program;

struct ProgramWindows {
  explicit ProgramWindows(Program &p);
  ProgramWindows(const ProgramWindows &) = delete;
  ProgramWindows &operator=(const ProgramWindows &) = delete;

  frmMain Main;
  frmBrowse Browse;
  frmChoose Choose;
  frmQuick Quick;
  HelpWindow Help; // made anew at every showing
};
