#pragma once
// Every change the user makes is on disk before the program waits for the next event: an item
// added, renamed or removed, a group emptied, the Preferences saved, a theme chosen, the user's
// names. A kill, a crash, a lost display or a power cut then loses nothing the user did; the exit
// writes only what is still unwritten.
//
// Only the files whose content changed are written, each whole through a temporary file and a
// rename, in the exit's order: each list before the settings file that holds its count, so the
// counts on disk never run ahead of their lists. The bar's position and the folder the Add Item /
// Open pane shows wait for the exit.

struct Program;

// Writes what changed since the files were read or last written, then tells once of each file
// the system would not let be written (file_saves.h).
void SaveChangesNow(Program &p);
// The exit's writes: what is still unwritten, the bar's position and the folder included (the
// caller sets the position first). Telling of the files not written is left to the caller.
void SaveUnwrittenAtExit(Program &p);
