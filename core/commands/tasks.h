#pragma once
// The built-in tasks of the "a." code that act on the desktop. Each traps and reports its own
// failures.

struct Program;

// Empties the command box and starts the screen saver.
void StartScreenSaver(Program &p);
// Saves the desktop shortcut to the program, with its hot key, and says so.
void StartShortcutCrea(Program &p);
// Deletes the desktop shortcut and says so; a shortcut that is not there is a failure.
void StartShortcutDelete(Program &p);
