// The QuickLauncher's height and width toggles, and the pressed and released faces of its
// minimise, page and group buttons.

#include "assets/frm_but.h"
#include "core/program.h"
#include "windows/program_windows.h"
#include "windows/quick/frm_quick.h"
#include "windows/work_area.h"

void frmQuick::ImageQuickHeight_Click() {
  WindowState &w = p_.windows;
  QuickLastLaunched = -1;
  const int before = Height();
  const int height = before == QuickRowHeight ? QuickFullHeight : QuickRowHeight;
  setHeight(height);
  const bool below = Top() > w_.Main.Top();
  if (below) {
    // Below the bar the top stays where it was left, so collapsing undoes a move of expanding.
    setTop(w.QuickTop);
  } else {
    // Above the bar the bottom edge stays on the bar's side: the window grows and shrinks upwards.
    setTop(ToPosition(static_cast<long long>(Top()) + before - height));
  }
  ClampPosition(*this, WorkAreaLimits(p_, Width(), Height()));
  if (!below)
    w.QuickTop = Top(); // where the window stands, not where it would have gone off the screen
  ImageQuickHeight.setPicture(height == QuickFullHeight ? p_.theme.PicToggleOn
                                                        : p_.theme.PicToggleOff);
}

void frmQuick::ImageQuickHeightA_Click() { ImageQuickHeight_Click(); }

void frmQuick::ImageQuickZero_Click() {
  const bool stub = Width() == QuickFullWidth;
  setWidth(stub ? QuickStubWidth : QuickFullWidth);
  ShowZeroFace();
  ImageQuickZero.setToolTipText(stub ? QStringLiteral("QuickLauncher")
                                     : QStringLiteral("Minimize On Screen"));
}

void frmQuick::ShowZeroFace() {
  ImageQuickZero.setPicture(
      p_.theme.PicMidUp.at(Width() == QuickFullWidth ? ButtonGreen : ButtonRed));
}

void frmQuick::ImageQuickZero_MouseDown() { ImageQuickZero.setPicture(p_.theme.PicMidDown); }

void frmQuick::ImageQuickZero_MouseUp() { ShowZeroFace(); }

void frmQuick::ImageQuickForward_MouseDown() { ImageQuickForward.setPicture(p_.theme.PicMidDown); }

void frmQuick::ImageQuickForward_MouseUp() {
  ImageQuickForward.setPicture(frmBut::ImageMForward(p_.theme.ThemeIndex));
}

void frmQuick::ImageQuickBack_MouseDown() { ImageQuickBack.setPicture(p_.theme.PicMidDown); }

void frmQuick::ImageQuickBack_MouseUp() {
  ImageQuickBack.setPicture(frmBut::ImageMBackward(p_.theme.ThemeIndex));
}

void frmQuick::ImageQuickChoice_MouseDown(int Index) {
  ImageQuickChoice[Index].setPicture(frmBut::ImageMQChoiceDown(Index));
}

void frmQuick::ImageQuickChoice_MouseUp(int Index) {
  ImageQuickChoice[Index].setPicture(p_.theme.PicQuickChoice.at(static_cast<std::size_t>(Index)));
}
