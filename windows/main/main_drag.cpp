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
  const WorkAreaTwips area = WorkAreaInTwips(p_);
  w.MainTopMin = ToPosition(area.Top);
  w.MainLeftMin = ToPosition(area.Left);
  w.MainTopMax = ToPosition(area.Bottom - w.MainHeight);
  w.MainLeftMax = ToPosition(area.Right - w.MainWidth);
  if (Left() < w.MainLeftMin)
    setLeft(w.MainLeftMin);
  else if (Left() > w.MainLeftMax)
    setLeft(w.MainLeftMax);
  if (Top() < w.MainTopMin)
    setTop(w.MainTopMin);
  else if (Top() > w.MainTopMax)
    setTop(w.MainTopMax);
}
