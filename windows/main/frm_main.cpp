#include "windows/main/frm_main.h"

#include "assets/program_icon.h"
#include "core/commands/command_box.h"
#include "core/program.h"
#include "windows/caption_font.h"

namespace {

struct MenuButton {
  int left;
  const char *toolTip;
};

// The pane buttons in PaneIndex order: Add Item, Open, Launch List, Code And Command,
// Preferences.
constexpr MenuButton MenuButtons[] = {
    {2040, "Add Items To Launch List"},
    {2400, "Browse To Open File | Run Program"},
    {2760, "Show|HIde   Launch List"},
    {3120, "Show|Hide   Command Code|Predefined Launch Names"},
    {3480, "Show|Hide    Preferences Window"},
};

void MakeWebLabel(tk::Label &label, const QString &caption) {
  label.setCaption(caption);
  label.setBackStyle(0);
  SetCaptionFont(label, true);
}

} // namespace

frmMain::frmMain(Program &p, ProgramWindows &windows)
    : PictureBackZero(*this, 0, 0, 480, 372), PictureZero(PictureBackZero, 144, 72, 168, 168),
      PictureNo(*this, 960, 0, 360, 372), PictureBackMain(*this, 600, 0, 5640, 372),
      TextMain(PictureBackMain, 120, 0, 1812, 372),
      PictureHelp(PictureBackMain, 3840, 30, 235, 235),
      PictureWeb(PictureBackMain, 4200, 30, 235, 235),
      PictureShowQuick(PictureBackMain, 4615, 90, 120, 120),
      PictureHide(PictureBackMain, 4920, 30, 235, 235),
      PictureExit(PictureBackMain, 5280, 30, 235, 235), PictureBackWeb(*this, 6360, 0, 5940, 372),
      LabelWebURL(PictureBackWeb, 120, 24, 372, 192), TextWebUrl(PictureBackWeb, 600, 0, 2400, 300),
      LabelWebName(PictureBackWeb, 3240, 24, 1140, 192),
      TextWebName(PictureBackWeb, 4440, 0, 1092, 300), ImageApp(PictureBackWeb, 5550, 0, 336, 336),
      CommandMainClick(*this, 7200, 0, 372, 252), TimerMouseOver(*this, 100, true),
      TimerOnTop(*this, 1000, false), TimerWatchOnTop(*this, 1000, false), p_(p), w_(windows) {
  setCaption(QStringLiteral("Pexolar"));
  setIcon(ProgramIcon());
  // The program's one taskbar entry; its other windows belong to it.
  SetMainWindow(this);

  for (int i = 0; i < 5; ++i) {
    tk::PictureBox &button =
        PictureMenu.Load(i, PictureBackMain, MenuButtons[i].left, 30, 235, 235);
    button.setToolTipText(QString::fromLatin1(MenuButtons[i].toolTip));
    button.Click = [this, i] { PictureMenu_Click(i); };
  }
  // The strips and buttons show their pictures edge to edge.
  for (tk::PictureBox *box :
       {&PictureBackZero, &PictureZero, &PictureBackMain, &PictureHelp, &PictureWeb,
        &PictureShowQuick, &PictureHide, &PictureExit, &PictureBackWeb}) {
    box->setBorderStyle(0);
  }
  PictureMenu.ForEach([](int, tk::PictureBox &button) { button.setBorderStyle(0); });

  PictureZero.setToolTipText(QStringLiteral("Minimize Window On Screen"));
  PictureHelp.setToolTipText(QStringLiteral("Show|Hide Help"));
  PictureWeb.setToolTipText(QStringLiteral("Show|Hide   Add Web URL Window"));
  PictureShowQuick.setToolTipText(QStringLiteral("Show|Hide QuickLauncher"));
  PictureHide.setToolTipText(QStringLiteral("Hide Window In Tray"));
  PictureExit.setToolTipText(QStringLiteral("Exit"));

  MakeWebLabel(LabelWebURL, QStringLiteral("URL"));
  MakeWebLabel(LabelWebName, QStringLiteral("Launch Name"));
  TextWebName.setVisible(false);
  TextMain.setOLEDropMode(2);
  TextWebUrl.setOLEDropMode(2);
  ImageApp.setPicture(ProgramIcon());
  CommandMainClick.setVisible(false);

  MouseMove = [this](int Button, int Shift, int X, int Y) { Form_MouseMove(Button, Shift, X, Y); };
  PointerArrived = [this] { WakeHoverPoll(); };
  // Out of sight the bar has nothing to keep on top: its tick rests, counting nothing.
  MinimizedChanged = [this] { TimerOnTop.setPaused(Minimized()); };
  CommandMainClick.Click = [this] { CommandMainClick_Click(); };
  PictureShowQuick.Click = [this] { PictureShowQuick_Click(); };
  PictureShowQuick.MouseDown = [this](int, int, int, int) { PictureShowQuick_MouseDown(); };
  PictureShowQuick.MouseUp = [this](int, int, int, int) { PictureShowQuick_MouseUp(); };
  PictureHelp.Click = [this] { PictureHelp_Click(); };
  PictureHide.Click = [this] { PictureHide_Click(); };
  PictureWeb.Click = [this] { PictureWeb_Click(); };
  PictureExit.Click = [this] { PictureExit_Click(); };
  PictureZero.Click = [this] { PictureZero_Click(); };
  PictureZero.MouseDown = [this](int, int, int, int) { PictureZero_MouseDown(); };
  PictureZero.MouseUp = [this](int, int, int, int) { PictureZero_MouseUp(); };
  TextMain.Change = [this] { TextMain_Change(); };
  TextMain.KeyPress = [this](int &KeyAscii) { TextMain_KeyPress(KeyAscii); };
  TextMain.DblClick = [this] { TextMain_DblClick(); };
  TextMain.GotFocus = [this] { TextMain_GotFocus(); };
  TextMain.MouseUp = [this](int Button, int, int, int) { TextMain_MouseUp(Button); };
  TextWebUrl.Change = [this] { TextWebUrl_Change(); };
  TextWebUrl.KeyPress = [this](int &KeyAscii) { TextWebUrl_KeyPress(KeyAscii); };
  TextWebName.KeyPress = [this](int &KeyAscii) { TextWebName_KeyPress(KeyAscii); };
  TimerMouseOver.Tick = [this] { TimerMouseOver_Timer(); };
  TimerOnTop.Tick = [this] { TimerOnTop_Timer(); };
  TimerWatchOnTop.Tick = [this] { TimerWatchOnTop_Timer(); };
  // Every activity the desktop reports on the notification-area icon reaches the bar as a mouse
  // move without a button, as the icon's messages do.
  TrayIconData.Activity = [this] { Form_MouseMove(0, 0, 0, 0); };
  FollowTheLists();
}

void frmMain::FollowTheLists() {
  const auto follow = [this] { PictureShowQuick.setEnabled(p_.lists.AnyItems()); };
  follow();
  // Whoever changes a list (the readers at start, an add, the Launch List pane), the toggle
  // follows: a first run starts empty, and its first item must bring the QuickLauncher within
  // reach.
  for (ListPair &list : p_.lists.ListItem)
    list.Names.Observe([follow](const ListChange &) { follow(); });
}

void frmMain::TextMain_Change() {
  // The box is emptied only after a minute without typing, never under a command being typed.
  if (p_.windows.ChangeByCode == 0)
    IdleTicks = 0;
  ::TextMain_Change(p_);
}

void frmMain::TextMain_KeyPress(int &KeyAscii) { ::TextMain_KeyPress(p_, KeyAscii); }

void frmMain::TextMain_DblClick() { ::TextMain_DblClick(p_); }

void frmMain::TextMain_GotFocus() { SelectShownName(); }

// A click into the name places the caret in it, focused or not: the name is selected again.
void frmMain::TextMain_MouseUp(int Button) {
  if (Button == 1)
    SelectShownName();
}

void frmMain::SelectShownName() {
  if (TextMain.Text() != CommandBoxName)
    return;
  TextMain.setSelStart(0);
  TextMain.setSelLength(static_cast<int>(CommandBoxName.size()));
}

void frmMain::FocusCommandBox() {
  if (Visible() && TextMain.Visible())
    TextMain.SetFocus();
}
