#include "core/commands/command_box.h"
#include "core/commands/main_bar_width.h"
#include "core/program.h"
#include "windows/main/frm_main.h"

#include <algorithm>

void frmMain::Form_Load() {
  WindowState &w = p_.windows;
  const SettingsState &s = p_.settings;

  PictureNo.setBorderStyle(0);
  ImageApp.Move(5550, 0);
  PictureShowQuick.Move(4615, 90);
  PictureBackZero.Move(0, 0);
  PictureBackMain.Move(600, 0);
  PictureBackWeb.Move(6360, 0);

  MainWidthMinimized = MainBarWidthMinimized;
  w.MainWidthNormal = MainBarWidthNormal;
  w.MainWidthWeb = MainBarWidthWeb;
  MainHeight = MainBarHeight;

  int width = w.MainWidthNormal;
  if (s.OptionShowAddURLAtStart != 0)
    width = w.MainWidthWeb;
  else if (s.OptionStartMinimized == 1)
    width = MainWidthMinimized;
  w.WidthBeforeMinimize = width;
  LeftBeforeWeb = -1;
  LeftBeforeRestore = -1;

  // A position saved on another screen (a larger monitor, a second one since unplugged) would
  // open the bar out of reach: it comes inside the work area as after a drag. The settings keep
  // the saved position until the exit stores where the bar then is.
  MainBarWidthSet(p_, width);
  setHeight(MainHeight);
  setTop(s.MainTopSaved);
  setLeft(s.MainLeftSaved);
  ClampIntoWorkArea();

  LabelWebURL.setTop(24);
  LabelWebName.setTop(24);

  TextWebUrl.setFontBold(s.OptionWebFontBold != 0);
  TextWebName.setFontBold(s.OptionWebFontBold != 0);
  TextMain.setFontBold(s.OptionMainFontBold != 0);
  TextMain.setFontSize(std::max(s.OptionMainFontSize, 8));

  TextMainSetByCode(p_, CommandBoxName);

  w.PendingMenuRequest = -1;
}
