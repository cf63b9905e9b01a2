#include "core/program.h"
#include "toolkit/desktop.h"
#include "windows/main/frm_main.h"
#include "windows/work_area.h"

void frmMain::Form_MouseMove(int Button, int, int, int) {
  // While the bar is hidden, its notification-area icon reports here.
  if (!Visible()) {
    ReturnFromTray();
    return;
  }
  if (Button == 1) {
    // Dragged by the background as by a caption; returns when the button is released.
    tk::ReleaseCapture();
    tk::DragWindow(*this);
  }
  ClampIntoWorkArea();
}

void frmMain::ClampIntoWorkArea() {
  WindowState &w = p_.windows;
  const PositionLimits limits = WorkAreaLimits(p_, w.MainWidth, w.MainHeight);
  w.MainTopMin = limits.TopMin;
  w.MainLeftMin = limits.LeftMin;
  w.MainTopMax = limits.TopMax;
  w.MainLeftMax = limits.LeftMax;
  ClampInto(*this, limits);
}
