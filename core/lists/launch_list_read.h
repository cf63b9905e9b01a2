#pragma once
// Reading the launch lists from their files at start-up. A missing file leaves its list empty. A
// damaged file (a broken record, fewer records than its stored count, a read that fails) gives
// every record that can be read, is reported, and is not written back over unless its list
// changes (list_damage.h).

struct Program;

// Reads last + 1 records of the file of group g 0..4 into the merged pair and, for File, Folder
// and Program, into the fixed-drive storage pair. Items whose file or folder is gone are dropped.
void ActionLaunchListGet(Program &p, int g, int last);
// Reads up to last + 1 records of the removable-drive file of group g 0..2 into the removable-drive
// storage pair and the merged pair; "#" at the start of a path stands for the program's drive
// letter, and a record with an empty name or path ends the file.
void ActionLaunchListGetUSB(Program &p, int g, int last);
// Start-up's reading, in the order the pane window's load gives: the five lists whose stored last
// index is above -1, then, on the program's removable drive, its three lists likewise.
void ActionLaunchListsLoad(Program &p);
