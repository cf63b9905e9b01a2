#include "windows/help/frm_help.h"

#include "core/program.h"
#include "windows/window_painting.h"

frmHelp::frmHelp(Program &p) : p_(p) {}

void frmHelp::Form_Load() {
  WindowState &w = p_.windows;
  setWidth(5400);
  setHeight(8652);
  if (w.HelpPosKnown != 0) {
    setTop(w.HelpTop);
    setLeft(w.HelpLeft);
  } else {
    // Centred on the screen, not on the work area.
    const QSize screen = p_.platform.system.ScreenTwips();
    setTop((screen.height() - Height()) / 2);
    setLeft((screen.width() - Width()) / 2);
  }
  w.HelpShown = -1;
  int t = p_.theme.ThemeIndex;
  ThemeApplyOnHelp(p_, *this, t);
}
