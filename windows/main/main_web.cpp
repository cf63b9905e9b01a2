/*
 * Opens and closes the web pane by widening the bar. Enter in either web box adds the URL under
 * its launch name once both boxes hold text.
 */
#include "core/commands/command_box.h"
#include "core/commands/main_bar_width.h"
#include "core/lists/launch_list_web.h"
#include "core/program.h"
#include "windows/main/frm_main.h"
#include "windows/work_area.h"

namespace {
constexpr int KeyEnter = 13;
}

void frmMain::PictureWeb_Click() {
  WindowState &w = p_.windows;
  // At the web width the button goes back to normal, otherwise to the web width. Either one is
  // remembered as the width the stub returns to.
  const int width = w.MainWidth == w.MainWidthWeb ? w.MainWidthNormal : w.MainWidthWeb;
  w.WidthBeforeMinimize = width;
  MainBarWidthSet(p_, width);
  if (width == w.MainWidthWeb) {
    // The name box and its label stay hidden until a URL is typed; TextWebUrl_Change shows them.
    PullLeftIntoWorkArea(LeftBeforeWeb);
    TextWebName.setText(QString());
    TextWebName.setVisible(false);
    LabelWebName.setVisible(false);
    TextWebUrl.setText(QString());
    TextWebUrl.SetFocus();
    return;
  }
  if (LeftBeforeWeb != -1) {
    setLeft(LeftBeforeWeb);
    LeftBeforeWeb = -1;
  }
  if (Visible() && TextMain.Visible()) {
    TextMainSetByCode(p_, QString());
    TextMain.SetFocus();
  }
}

void frmMain::PullLeftIntoWorkArea(int &pushed) {
  const long long tppx = p_.platform.system.TwipsPerPixelX();
  // The limit is in twips. For example, a work area right edge of 1920 px, a bar 500 px wide and
  // 15 twips per pixel give (1920 - 500) * 15 = 21300.
  const int limit = ToPosition(
      (static_cast<long long>(p_.start.WorkAreaRight) - p_.windows.MainWidthPixels) * tppx);
  // Only a bar that sticks out moves; pushed then holds the old Left to come back to.
  if (Left() > limit) {
    pushed = Left();
    setLeft(limit);
  }
}

void frmMain::TextWebUrl_Change() {
  const bool hasUrl = !TextWebUrl.Text().isEmpty();
  if (!hasUrl)
    TextWebName.setText(QString());
  TextWebName.setVisible(hasUrl);
  LabelWebName.setVisible(hasUrl);
}

void frmMain::TextWebUrl_KeyPress(int &KeyAscii) {
  // Enter adds only when both boxes hold text; KeyAscii is left as it came.
  if (KeyAscii == KeyEnter && !TextWebUrl.Text().isEmpty() && !TextWebName.Text().isEmpty())
    MainAddWebURL(p_);
}

// Enter in the name box acts as it does in the URL box.
void frmMain::TextWebName_KeyPress(int &KeyAscii) { TextWebUrl_KeyPress(KeyAscii); }
