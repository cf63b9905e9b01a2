#include "core/program.h"
#include "windows/main/always_on_top.h"
#include "windows/main/frm_main.h"
#include "windows/program_windows.h"

void frmMain::PictureHide_Click() {
  // The bar hides only behind an icon that really shows; on a desktop without a notification
  // area it minimises as any window does, to the taskbar or dock, and comes back from there or
  // from a second start. Either way the program never loses its only window.
  const bool inTray = TrayIconData.Show(Icon(), QStringLiteral("Pexolar"));
  w_.Panes.CloseOpenPane();
  if (TimerOnTop.Enabled()) {
    TimerOnTop.setEnabled(false);
    ActionAlwaysOnTopOff(p_, hWnd());
  }
  TimerWatchOnTop.setEnabled(true);
  if (inTray)
    Hide();
  else
    Minimize();
}

void frmMain::ReturnFromTray() {
  Show();
  // The bar is back for typing at once, not only from the watch's next tick.
  FocusCommandBox();
  TrayIconData.Hide();
}

void frmMain::TimerWatchOnTop_Timer() {
  if (!Visible() || IsMinimized())
    return;
  TimerWatchOnTop.setEnabled(false);
  if (p_.settings.OptionAlwaysOnTop != 0)
    TimerOnTop.setEnabled(true);
  FocusCommandBox();
}
