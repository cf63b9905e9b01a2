#pragma once
// Prepares the pane window for pane 2 (Launch List), 3 (Code And Command) or 4 (Preferences),
// places it next to the main bar and shows it. Traps and reports its own failures.

struct Program;
struct ProgramWindows;

void ActionSetChoose(Program &p, ProgramWindows &windows, int Index);
