#pragma once
// The close buttons of the pane window's three pages ask the main bar to close the open pane, as
// a press of that pane's own button would: the window hides, the bar returns to its Top from
// before the pane and always-on-top follows its option. A window manager's close does the same.

struct Program;
struct ProgramWindows;

// Stores the open pane as the main bar's request and presses its hidden dispatch button.
void ClosePaneByBar(Program &p, ProgramWindows &windows);

// A pane that closes itself before it acts (the Launch List pane's Open, Preferences' Save): the
// pane window hides, no pane is open, the bar returns to its Top from before the pane, the command
// box takes the focus when it shows and always-on-top follows its option.
void ClosePaneItself(Program &p, ProgramWindows &windows);
