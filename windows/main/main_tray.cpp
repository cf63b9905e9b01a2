#include "core/program.h"
#include "windows/main/always_on_top.h"
#include "windows/main/frm_main.h"
#include "windows/program_windows.h"

void frmMain::PictureHide_Click() {
  // The bar hides only behind an icon that really shows: on a desktop without a notification
  // area it stays as it is, so the program never loses its only window.
  if (!TrayIconData.Show(Icon(), QStringLiteral("Pexolar")))
    return;
  w_.Panes.CloseOpenPane();
  if (TimerOnTop.Enabled()) {
    TimerOnTop.setEnabled(false);
    ActionAlwaysOnTopOff(p_, hWnd());
  }
  TimerWatchOnTop.setEnabled(true);
  Hide();
}

void frmMain::ReturnFromTray() {
  Show();
  // The bar is back for typing at once, not only from the watch's next tick.
  FocusCommandBox();
  TrayIconData.Hide();
}

void frmMain::TimerWatchOnTop_Timer() {
  if (!Visible())
    return;
  TimerWatchOnTop.setEnabled(false);
  if (p_.settings.OptionAlwaysOnTop != 0)
    TimerOnTop.setEnabled(true);
  FocusCommandBox();
}
