#pragma once
// Program-wide state of the windows that other modules read or write. Flags hold -1 (true) or 0;
// -1 also means "none" for indexes and requests.

struct WindowState {
  int OpenPaneIndex = -1;
  int MainTopBeforePane = -1;
  int PendingMenuRequest = -1;
  int PendingQuickGroup = -1;
  int QuickShown = 0;
  int HelpShown = 0;
  int ChangeByCode = 0;
  int BrowseTypeOption = 0;
};
