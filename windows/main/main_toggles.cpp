#include "core/program.h"
#include "windows/main/frm_main.h"
#include "windows/program_windows.h"
#include "windows/quick/frm_quick.h"
#include "windows/work_area.h"

void frmMain::PictureShowQuick_Click() {
  WindowState &w = p_.windows;
  frmQuick &quick = w_.Quick();
  w.QuickShown = w.QuickShown != 0 ? 0 : -1;
  if (w.QuickShown != 0) {
    // Placed by the bar where it stands now, before closing a pane may move the bar back.
    int top = w.QuickTop;
    int left = w.QuickLeft;
    if (w.QuickPosKnown == 0) {
      const WorkAreaTwips area = WorkAreaInTwips(p_);
      const long long barBottom = static_cast<long long>(Top()) + Height();
      top = ToPosition(barBottom + quick.Height() < area.Bottom
                           ? barBottom
                           : static_cast<long long>(Top()) - quick.Height());
      left = ToPosition(static_cast<long long>(Left()) + quick.Width() < area.Right
                            ? Left()
                            : area.Right - quick.Width());
    }
    w_.Panes.CloseOpenPane();
    const int group = p_.settings.OptionQuickDefaultItem;
    if (QuickOpenedOnce == 0 && group >= 0 && group < QuickGroupNone) {
      w.PendingQuickGroup = group;
      quick.CommandQuickClick.setValue(true);
      QuickOpenedOnce = -1;
    }
    quick.setTop(top);
    quick.setLeft(left);
    // Below the bar the remembered top is where the collapsed window returns to; a window shown
    // taller than it was there is pulled back inside the work area, and remembered where it stands.
    ClampPosition(quick, WorkAreaLimits(p_, quick.Width(), quick.Height()));
    w.QuickTop = quick.Top();
    quick.Show();
  } else {
    quick.Hide();
  }
  PictureShowQuick_MouseUp();
}

void frmMain::PictureShowQuick_MouseDown() {
  PictureShowQuick.setPicture(p_.theme.PicTogglePressed);
}

void frmMain::PictureShowQuick_MouseUp() {
  PictureShowQuick.setPicture(p_.windows.QuickShown != 0 ? p_.theme.PicToggleOn
                                                         : p_.theme.PicToggleOff);
}

void frmMain::PictureHelp_Click() {
  WindowState &w = p_.windows;
  PictureNo.SetFocus();
  w.HelpShown = w.HelpShown != 0 ? 0 : -1;
  if (w.HelpShown != 0) {
    if (w.OpenPaneIndex != -1)
      w_.Panes.Close();
    w_.Help.Show();
  } else {
    w_.Help.Unload();
  }
}
