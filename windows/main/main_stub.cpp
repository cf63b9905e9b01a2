/*
 * Toggles the bar between its narrow stub width and the width it had before, and keeps the round
 * button's picture and tooltip in step.
 */
#include "core/commands/command_box.h"
#include "core/commands/main_bar_width.h"
#include "core/program.h"
#include "windows/main/frm_main.h"

void frmMain::PictureZero_Click() {
  WindowState &w = p_.windows;
  // One click does both: at the stub width it leaves the stub, at any other width it shrinks to
  // it.
  const bool leaving = w.MainWidth == MainWidthMinimized;
  int width = MainWidthMinimized;
  if (leaving) {
    // Back to the width the bar had before, or the normal width when it started minimised.
    width = w.WidthBeforeMinimize == MainWidthMinimized ? w.MainWidthNormal : w.WidthBeforeMinimize;
  }
  MainBarWidthSet(p_, width);
  PictureZero_MouseUp();
  if (leaving) {
    // Widening may push the right edge past the work area. The old Left is kept in
    // LeftBeforeRestore for the next shrink.
    PullLeftIntoWorkArea(LeftBeforeRestore);
    TextWebUrl.setText(QString());
    TextWebName.setText(QString());
    TextMainSetByCode(p_, QString());
    FocusCommandBox();
  } else if (LeftBeforeRestore != -1) {
    setLeft(LeftBeforeRestore);
    LeftBeforeRestore = -1;
  }
  // The tooltip is chosen from the width actually set, so the stub shows the program's name.
  PictureZero.setToolTipText(Width() == MainWidthMinimized ? QStringLiteral("Pexolar")
                                                           : QStringLiteral("Minimize On Screen"));
}

void frmMain::PictureZero_MouseDown() { PictureZero.setPicture(p_.theme.PicMidDown); }

void frmMain::PictureZero_MouseUp() {
  const WindowState &w = p_.windows;
  // The picture is red while at the stub width and green at any other width.
  PictureZero.setPicture(
      p_.theme.PicMidUp.at(w.MainWidth == MainWidthMinimized ? ButtonRed : ButtonGreen));
}
