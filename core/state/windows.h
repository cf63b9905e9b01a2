#pragma once
// The state of the windows that more than one part of the program reads or writes: the core's
// command box, executor, start-up and lists, or two windows between them. What one window alone
// uses is a member of that window's class. Flags hold -1 (true) or 0; -1 also means "none" for
// indexes and requests. Positions and sizes are twips, work-area edges
// pixels; every position is a 32-bit value, so a wide or second monitor overflows nothing.

#include <QString>

// The main bar's three widths and its height.
constexpr int MainBarWidthMinimized = 2652;
constexpr int MainBarWidthNormal = 6360;
constexpr int MainBarWidthWeb = 12324;
constexpr int MainBarHeight = 348;

// The QuickLauncher's default group (OptionQuickDefaultItem) that requests no group.
constexpr int QuickGroupNone = 5;

struct WindowState {
  // Main bar: the open pane (PaneIndex, -1 none), the pane requests of the hidden dispatch
  // buttons, the QuickLauncher and help windows shown, and the program's own writes to controls.
  // The command box and the executor close the open pane; the panes ask the bar to.
  int OpenPaneIndex = -1;
  int MainTopBeforePane = -1;
  int PendingMenuRequest = -1;
  int PendingQuickGroup = -1;
  int QuickShown = 0;
  int HelpShown = 0;
  int ChangeByCode = 0;

  // Main bar geometry, which the command box sets as the bar does. MainWidth is always one of the
  // three widths; MainWidthPixels is MainWidth in pixels, rounded. WidthBeforeMinimize is the
  // width that leaving the stub returns to.
  int MainWidth = MainBarWidthNormal;
  int MainWidthNormal = MainBarWidthNormal;
  int MainWidthWeb = MainBarWidthWeb;
  int MainWidthPixels = 0;
  int WidthBeforeMinimize = MainBarWidthNormal;

  // QuickLauncher: the group shown (ItemGroup, QuickGroupNone for none), which start-up sets, and
  // its position remembered during this run, where the main bar places it.
  int QuickGroup = QuickGroupNone;
  int QuickPosKnown = 0;
  int QuickTop = 0;
  int QuickLeft = 0;

  // Add Item / Open pane: the type chosen, which the list add reads; the folder its lists show
  // (BrowseCurrentFolder) with the DriveType of the drive last chosen in its drive list (0 until
  // known), and whether the refusal of a Windows folder may still be shown in this run (-1) or was
  // shown (0): start-up settles these three (core/data/browse_folder.h) before the pane is made.
  int BrowseTypeOption = 0;
  int BrowseFileIndex = -1;
  QString BrowseCurrentFolder;
  int BrowseDriveType = 0;
  int SysFolderMsgArmed = 0;
};
