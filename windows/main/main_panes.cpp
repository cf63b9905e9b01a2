/*
 * Sends the pane buttons to the pane controller and puts the bar back after a pane closes.
 * CommandMainClick replays a queued request: 0 to 4 opens a pane, 5 the QuickLauncher.
 */
#include "core/program.h"
#include "windows/main/frm_main.h"
#include "windows/program_windows.h"

namespace {

constexpr int RequestQuickLauncher = 5;

} // namespace

void frmMain::PictureMenu_Click(int Index) { w_.Panes.Toggle(Index); }

void frmMain::RestoreAfterPane() {
  WindowState &w = p_.windows;
  if (w.MainTopBeforePane != -1) {
    setTop(w.MainTopBeforePane);
    w.MainTopBeforePane = -1;
  }
  FocusCommandBox();
  // The always-on-top tick runs only while no pane is open.
  TimerOnTop.setEnabled(w.OpenPaneIndex == -1 && p_.settings.OptionAlwaysOnTop != 0);
  WakeHoverPoll(); // the pane buttons show which pane is open
}

void frmMain::CommandMainClick_Click() {
  WindowState &w = p_.windows;
  const int request = w.PendingMenuRequest;
  if (request >= 0 && request < RequestQuickLauncher)
    PictureMenu_Click(request);
  else if (request == RequestQuickLauncher)
    PictureShowQuick_Click();
  // The request is cleared even when it was out of range, so a later click does not repeat it.
  w.PendingMenuRequest = -1;
}
