#pragma once
// The general settings file Set.Tolvane: read at start-up, completed when older, written when a
// value differs from the saved copy. Every procedure traps and reports its own failures.

struct Program;

// Reads Set.Tolvane into the live values and the saved copy; a missing file takes the defaults.
// A list's last index the file does not hold (missing, older or cut off) is counted in its list
// file, so that the list is read whole and not rewritten at exit with only the items added since.
// An older file is completed and written at once; a newer one is read for the fields known here.
// A font size, theme or QuickLauncher group no choice stands for takes the nearest one that does.
void ControlDataGet(Program &p, int removable);
// The defaults for a missing file, but for the lists' last indexes, which are counted in the list
// files; on a fixed drive the run-at-start value is written at once, since the default options
// hold Start With Windows.
void ControlDataCreateNow(Program &p, int removable);
// Gives the fields after lastRead their defaults, in the live values and the saved copy; the lists'
// last indexes among them are counted in the list files.
void ControlDataAddNew(Program &p, int lastRead);
// Writes Set.Tolvane when a value differs from the saved copy (BrowseLastFolder is always empty on
// a removable drive): the exit's save.
void ControlDataSave(Program &p);
// The save after a change of the user's: the same, but the bar's position and the folder the Add
// Item / Open pane shows wait for the exit when nothing else differs.
void ControlDataSaveChoices(Program &p);

// What a stored value that a hand-edited file may hold stands for, so that no choice is ever asked
// to select what it has not. Font size of the command box: 9 to 13 round to the nearest of 8, 10
// and 12, a tie to the even choice (9 to 8, 11 and 13 to 12); any size outside 8 to 13 is 8.
// Theme: outside the seven, the first. QuickLauncher group: outside the five groups and "none"
// (5), none.
int MainFontSizeInRange(int size);
int ThemeInRange(int t);
int QuickGroupInRange(int group);
