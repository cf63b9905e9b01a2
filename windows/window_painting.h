#pragma once
// Painting a window in theme t (0 to 6): colours and pictures only, whether the window shows or
// not. Each painter traps its own failures and reports its bug tag; what it painted before a
// failure stays, and the caller goes on.

struct Program;
class frmMain;
class frmBrowse;
class frmChoose;
class frmQuick;
class frmHelp;

void ThemeApplyOnMain(Program &p, frmMain &window, int t);
void ThemeApplyOnBrowse(Program &p, frmBrowse &window, int t);
void ThemeApplyOnChoose(Program &p, frmChoose &window, int t);
void ThemeApplyOnQuick(Program &p, frmQuick &window, int t);
void ThemeApplyOnHelp(Program &p, frmHelp &window, int t);
