#pragma once
// The built-in tasks of the "a." code that act on the desktop. Each traps and reports its own
// failures.

struct Program;

// Empties the command box and starts the screen saver.
void StartScreenSaver(Program &p);
// Saves the desktop shortcut to the program, with its hot key and its icon, and says so; a
// desktop folder that does not exist is named instead.
void StartShortcutCrea(Program &p);
// Deletes the desktop shortcut and says so, or says that there is none.
void StartShortcutDelete(Program &p);
