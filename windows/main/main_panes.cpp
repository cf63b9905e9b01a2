#include "core/program.h"
#include "windows/browse/action_set_browse.h"
#include "windows/browse/frm_browse.h"
#include "windows/choose/action_set_choose.h"
#include "windows/main/always_on_top.h"
#include "windows/main/frm_main.h"
#include "windows/program_windows.h"

namespace {

constexpr int PaneLaunchList = 2;
constexpr int PaneWindowHeight = 8652;
constexpr int RequestQuickLauncher = 5;

} // namespace

void frmMain::PictureMenu_Click(int Index) {
  WindowState &w = p_.windows;
  w.OpenPaneIndex = w.OpenPaneIndex == Index ? -1 : Index;
  w_.HidePanes();
  if (frmBrowse *browse = w_.MadeBrowse())
    browse->setHeight(PaneWindowHeight);
  RestoreAfterPane();
  if (w.OpenPaneIndex == -1)
    return;

  if (p_.settings.OptionAlwaysOnTop != 0)
    ActionAlwaysOnTopOff(p_, hWnd());
  if (w.OpenPaneIndex == PaneLaunchList && !p_.lists.AnyItems()) {
    // Nothing to list: no pane and no message.
    w.OpenPaneIndex = -1;
    w_.HidePanes();
    RestoreAfterPane();
    return;
  }
  if (w.OpenPaneIndex >= PaneLaunchList)
    ActionSetChoose(p_, w_, w.OpenPaneIndex);
  else
    ActionSetBrowse(p_, w_, w.OpenPaneIndex);
}

void frmMain::RestoreAfterPane() {
  WindowState &w = p_.windows;
  if (w.MainTopBeforePane != -1) {
    setTop(w.MainTopBeforePane);
    w.MainTopBeforePane = -1;
  }
  FocusCommandBox();
  TimerOnTop.setEnabled(w.OpenPaneIndex == -1 && p_.settings.OptionAlwaysOnTop != 0);
}

void frmMain::CommandMainClick_Click() {
  WindowState &w = p_.windows;
  const int request = w.PendingMenuRequest;
  if (request >= 0 && request < RequestQuickLauncher)
    PictureMenu_Click(request);
  else if (request == RequestQuickLauncher)
    PictureShowQuick_Click();
  w.PendingMenuRequest = -1;
}
