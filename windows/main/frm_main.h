#pragma once
// The main bar: the program's one permanent window. A thin borderless strip with the command box,
// the pane buttons, the help, web, QuickLauncher, hide and exit buttons, the round
// minimise-on-screen button and, at its widest, the web pane. Its unload is the program's exit.

#include "core/state/windows.h"
#include "toolkit/toolkit.h"

struct Program;
struct ProgramWindows;

// What the command box shows from the bar's load until the user empties it: the program's name.
inline const QString CommandBoxName = QStringLiteral("Pexolar");

class frmMain : public tk::Form {
public:
  frmMain(Program &p, ProgramWindows &windows);

  // Controls, in the order they are made (a later sibling lies above an earlier one, so the
  // command area covers the focus box PictureNo).
  tk::PictureBox PictureBackZero;
  tk::PictureBox PictureZero;
  tk::PictureBox PictureNo;
  tk::PictureBox PictureBackMain;
  tk::TextBox TextMain;
  tk::ControlArray<tk::PictureBox> PictureMenu; // 0..4 by PaneIndex
  tk::PictureBox PictureHelp;
  tk::PictureBox PictureWeb;
  tk::PictureBox PictureShowQuick;
  tk::PictureBox PictureHide;
  tk::PictureBox PictureExit;
  tk::PictureBox PictureBackWeb;
  tk::Label LabelWebURL;
  tk::TextBox TextWebUrl;
  tk::Label LabelWebName;
  tk::TextBox TextWebName;
  tk::Image ImageApp;
  tk::CommandButton CommandMainClick;
  tk::Timer TimerMouseOver;
  tk::Timer TimerOnTop;
  tk::Timer TimerWatchOnTop;
  tk::TrayIcon TrayIconData;

  // The Left the web pane and leaving the stub pushed the bar away from, -1 none.
  int LeftBeforeWeb = -1;
  int LeftBeforeRestore = -1;
  // Always-on-top ticks counted while the command box held text, since the user last changed it.
  int IdleTicks = 0;
  // The QuickLauncher's default group was requested once.
  int QuickOpenedOnce = 0;
  // The narrowest width and the height.
  int MainWidthMinimized = MainBarWidthMinimized;
  int MainHeight = MainBarHeight;
  // The drag limits, recomputed at every mouse move on the bar's background.
  int MainTopMin = 0;
  int MainTopMax = 0;
  int MainLeftMin = 0;
  int MainLeftMax = 0;

  // Event handlers.
  void Form_MouseMove(int Button, int Shift, int X, int Y);
  void PictureMenu_Click(int Index);
  void CommandMainClick_Click();
  void PictureShowQuick_Click();
  void PictureShowQuick_MouseDown();
  void PictureShowQuick_MouseUp();
  void PictureHelp_Click();
  void PictureHide_Click();
  void PictureWeb_Click();
  void PictureExit_Click();
  void PictureZero_Click();
  void PictureZero_MouseDown();
  void PictureZero_MouseUp();
  void TextMain_Change();
  void TextMain_KeyPress(int &KeyAscii);
  void TextMain_DblClick();
  void TextMain_GotFocus();
  void TextMain_MouseUp(int Button);
  void TextWebUrl_Change();
  void TextWebUrl_KeyPress(int &KeyAscii);
  void TextWebName_KeyPress(int &KeyAscii);
  void TimerMouseOver_Timer();
  void TimerOnTop_Timer();
  void TimerWatchOnTop_Timer();

  // The desktop session ends, or the process was asked to end: the exit, as by the exit button,
  // but no message is left waiting for a reply.
  void EndWithSession();

  // After a pane closed: the bar back at its Top from before the pane, the command box focused
  // when it shows, and TimerOnTop running exactly when Always On Top is set.
  void RestoreAfterPane();
  // Something a button's face shows changed (the pointer came over the bar, a pane, the help, the
  // width, the theme): the hover poll runs, and its next tick gives every button its face.
  void WakeHoverPoll();
  // Focuses the command box when the bar and the box show.
  void FocusCommandBox();
  // Keeps the bar inside the work area at its current width.
  void ClampIntoWorkArea();

protected:
  void Form_Load() override;
  void Form_Unload() override;

private:
  // While the command box shows the program's name, the name is selected, so that the first key
  // typed replaces it: the name is no command to add to.
  void SelectShownName();
  // The pointer lies inside the bar, and the bar is in sight (shown, not minimised).
  bool PointerOverBar(QPoint cursor) const;
  // The Left that puts the bar's right edge on the work area's right edge when it lies further
  // right; pushed receives the Left it left, else it is unchanged.
  void PullLeftIntoWorkArea(int &pushed);
  // The QuickLauncher toggle PictureShowQuick enabled exactly while a launch list holds an item,
  // from now on.
  void FollowTheLists();
  // Brings the bar back from the notification area.
  void ReturnFromTray();
  // The exit's files: position, lists, settings and family file, in their order.
  void SaveAtExit();

  Program &p_;
  ProgramWindows &w_;
  bool sessionEnds_ = false;
};
