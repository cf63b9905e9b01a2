/*
 * Two ways to close the pane window: through the main bar's dispatch button, or by hiding it at
 * once and restoring the bar.
 */
#include "windows/choose/close_button.h"

#include "core/program.h"
#include "windows/choose/frm_choose.h"
#include "windows/program_windows.h"

void ClosePaneByBar(Program &p, ProgramWindows &windows) {
  p.windows.PendingMenuRequest = p.windows.OpenPaneIndex;
  windows.Main.CommandMainClick.setValue(true);
}

void ClosePaneItself(Program &p, ProgramWindows &windows) {
  windows.Choose().Hide();
  p.windows.OpenPaneIndex = -1;
  windows.Main.RestoreAfterPane();
}
