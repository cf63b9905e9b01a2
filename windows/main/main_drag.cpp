/*
 * Drags the main bar by its background and keeps it inside the work area, storing the drag limits
 * on the bar for its current width.
 */
#include "core/program.h"
#include "windows/background_drag.h"
#include "windows/main/frm_main.h"
#include "windows/work_area.h"

void frmMain::Form_MouseMove(int Button, int, int, int) {
  // While the bar is hidden, its notification-area icon reports here.
  if (!Visible()) {
    ReturnFromTray();
    return;
  }
  DragByBackground(*this, Button);
  ClampIntoWorkArea();
}

void frmMain::ClampIntoWorkArea() {
  // The limits follow the width now in WindowState, so the bar needs a new clamp after its width
  // changes.
  const PositionLimits limits = WorkAreaLimits(p_, p_.windows.MainWidth, MainHeight);
  MainTopMin = limits.TopMin;
  MainLeftMin = limits.LeftMin;
  MainTopMax = limits.TopMax;
  MainLeftMax = limits.LeftMax;
  ClampPosition(*this, limits);
}
