#pragma once
// Program-wide state of the windows that other modules read or write. Flags hold -1 (true) or 0;
// -1 also means "none" for indexes and requests. Positions and sizes are twips, work-area edges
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
  int OpenPaneIndex = -1;
  int MainTopBeforePane = -1;
  int PendingMenuRequest = -1;
  int PendingQuickGroup = -1;
  int QuickShown = 0;
  int HelpShown = 0;
  int ChangeByCode = 0;

  // Main bar geometry. MainWidth is always one of the three widths; MainWidthPixels is MainWidth
  // in pixels, rounded. WidthBeforeMinimize is the width that leaving the stub returns to.
  int MainWidth = MainBarWidthNormal;
  int MainWidthMinimized = MainBarWidthMinimized;
  int MainWidthNormal = MainBarWidthNormal;
  int MainWidthWeb = MainBarWidthWeb;
  int MainHeight = MainBarHeight;
  int MainWidthPixels = 0;
  int WidthBeforeMinimize = MainBarWidthNormal;
  // The drag limits, recomputed at every mouse move on the bar's background.
  int MainTopMin = 0;
  int MainTopMax = 0;
  int MainLeftMin = 0;
  int MainLeftMax = 0;

  // QuickLauncher: the group shown (ItemGroup, QuickGroupNone for none), the item button last
  // clicked (-1 none, so no button looks launched before a click), and its position remembered
  // during this run.
  int QuickGroup = QuickGroupNone;
  int QuickLastLaunched = -1;
  int QuickPosKnown = 0;
  int QuickTop = 0;
  int QuickLeft = 0;

  // Help window: its position remembered during this run (it is loaded anew at every showing).
  int HelpPosKnown = 0;
  int HelpTop = 0;
  int HelpLeft = 0;

  // Launch List pane: the group whose page shows.
  int ShownGroup = 0;

  // Add Item / Open pane: the folder its lists show (BrowseCurrentFolder) with the DriveType of the
  // drive last chosen in its drive list (0 until known), and whether the refusal of a Windows
  // folder may still be shown in this run (-1) or was shown (0).
  int BrowseTypeOption = 0;
  int BrowseFileIndex = -1;
  QString BrowseCurrentFolder;
  int BrowseDriveType = 0;
  int SysFolderMsgArmed = 0;
};
