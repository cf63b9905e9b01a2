#pragma once
// The one pane switch. Five panes open next to the main bar, one at a time: Add Item (0) and Open
// (1) in the Add Item / Open window, Launch List (2), Code And Command (3) and Preferences (4) in
// the pane window. Whatever opens or closes a pane asks this switch: the bar's pane buttons and
// its dispatch button, the panes' close buttons and a pane that closes itself, the help, tray and
// QuickLauncher buttons, and the command box and the executor through the Ui. It alone settles
// OpenPaneIndex and hides the pane windows, so at most one of them shows; the bar returns to its
// Top from before the pane and always-on-top follows its option (frmMain::RestoreAfterPane).
//
// Preparing and showing a pane is such that a failure leaves no pane open and offers the
// procedure's bug: without this, the bar's next press of the pane's button would close a pane
// that is not shown.

#include <QString>

#include <functional>

struct Program;
struct ProgramWindows;

class PaneSwitch {
public:
  PaneSwitch(Program &p, ProgramWindows &windows);
  PaneSwitch(const PaneSwitch &) = delete;
  PaneSwitch &operator=(const PaneSwitch &) = delete;

  // The button of pane Index: closes the pane when it is the open one, else opens it in place of
  // the open one. Opening stops always-on-top; a Launch List with every list empty opens nothing
  // and says nothing.
  void Toggle(int Index);
  // Closes the open pane, if one is, as its button would.
  void CloseOpenPane();
  // No pane open: the pane windows hidden, OpenPaneIndex -1, the bar restored. For a pane that
  // closes before it acts, and for the help window, which shows instead of a pane.
  void Close();

  // Runs a pane's preparation, which ends in showing it; a failure closes the panes and offers
  // the bug under bugTag.
  void OpenOrReport(const QString &bugTag, const std::function<void()> &prepareAndShow);

private:
  // Hides the Add Item / Open window and the pane window, those that are made.
  void HidePanes();

  Program &p_;
  ProgramWindows &w_;
};
