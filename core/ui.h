#pragma once
// What the launcher core asks of the windows above it, in the program's own terms: no control is
// handed out. The program wires the real windows in; core tests give a fake.

#include <QString>

namespace tk {
class Picture;
} // namespace tk

class Ui {
public:
  virtual ~Ui() = default;

  // The main bar as the message window sees it: whether it is loaded yet, its always-on-top timer
  // TimerOnTop, and taking the bar off always-on-top while a message is up.
  virtual bool MainLoaded() = 0;
  virtual bool TimerOnTopEnabled() = 0;
  virtual void SetTimerOnTopEnabled(bool enabled) = 0;
  virtual void ActionAlwaysOnTopOffMain() = 0;

  // Paints the message window on top (p.message.Window) in theme t.
  virtual void ThemeApplyOnMessage(int t) = 0;

  // The window painters of a theme change, called by the theme model's ThemeCreate in this order.
  // Each paints its window in theme t whether shown or hidden, and traps and reports its own
  // failures.
  virtual void ThemeApplyOnMain(int t) = 0;   // main bar
  virtual void ThemeApplyOnBrowse(int t) = 0; // Add Item / Open pane
  virtual void ThemeApplyOnChoose(int t) = 0; // pane window
  virtual void ThemeApplyOnQuick(int t) = 0;  // QuickLauncher
  virtual void ThemeApplyOnHelp(int t) = 0;   // help window (ThemeCreate calls it only while open)

  // The launch lists' effects on the windows that show them.
  // Add Item pane: TextAddName and TextAddPath take the text; their change handlers run.
  virtual void SetTextAddName(const QString &text) = 0;
  virtual void SetTextAddPath(const QString &text) = 0;
  // QuickLauncher: group button ImageQuickChoice(g) is enabled and shows the face; the button of
  // the group the QuickLauncher shows stays disabled with its selected face.
  virtual void EnableQuickChoice(int g, const tk::Picture &face) = 0;
  // Main bar: whether it is visible, and the focus on its command box.
  virtual bool MainVisible() = 0;
  virtual void FocusTextMain() = 0;
  // The main bar's web pane: the URL box TextWebUrl and the Launch Name box TextWebName; writes run
  // their change handlers.
  virtual QString TextWebUrl() = 0;
  virtual QString TextWebName() = 0;
  virtual void SetTextWebUrl(const QString &text) = 0;
  virtual void SetTextWebName(const QString &text) = 0;
  virtual void FocusTextWebName() = 0;
  // Pane window: the selection (ListIndex) of the merged name list ComboListItemName(g); setting a
  // different entry runs its click handler.
  virtual void SetListItemNameIndex(int g, int index) = 0;

  // The agreement window, shown modally at a first registration; true when it was accepted.
  virtual bool ShowAgreement() = 0;

  // The main bar's command box TextMain ("" and nothing selected until the bar is loaded). The
  // program writes it only through TextMainSetByCode, which raises ChangeByCode around the write;
  // writing runs the box's change handler. Selecting marks the completed tail.
  virtual QString TextMainText() = 0;
  virtual void WriteTextMain(const QString &text) = 0;
  virtual void SelectTextMain(int start, int length) = 0;
  // The main bar's pane button PictureMenu(index) clicked; for the open pane it closes it.
  virtual void PictureMenu_Click(int index) = 0;
  // Gives the main bar the width in twips: its window, MainWidth and MainWidthPixels.
  virtual void SetMainBarWidth(int twips) = 0;
  // Unloads the help window (the caller lowers HelpShown).
  virtual void UnloadHelp() = 0;

  // Start-up. Loads the main bar without showing it; the other windows are made, loaded and
  // painted in the theme of the moment the first time they show.
  virtual void LoadWindows() = 0;
  // Shows the main bar.
  virtual void ShowMain() = 0;
  // A later start of the program asked this one to come forward: the main bar comes back and to
  // the front (from the notification area as if its icon had been used).
  virtual void BringMainForward() = 0;
  // The desktop's work area changed (the start's work area holds the new one): the bar, an open
  // pane, the QuickLauncher and the help window are pulled inside it.
  virtual void PullWindowsIntoWorkArea() = 0;
};
