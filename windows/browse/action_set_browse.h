#pragma once
// Prepares the Add Item / Open window for pane 0 (Add Item) or 1 (Open), places it next to the
// main bar and shows it. Traps and reports its own failures.

struct Program;
struct ProgramWindows;

void ActionSetBrowse(Program &p, ProgramWindows &windows, int Index);
