#pragma once
// Reading the launch lists from their files at start-up. A missing file leaves its list empty. A
// file is read for every record it holds, whatever count the settings files give for it: they are
// written one after the other, and a kill may have left a count behind its list. A file holding a
// record that cannot be read gives every record that can be read and is repaired at once
// (ActionLaunchListRepair): the user is told, and no later start finds the damage. A file whose
// read fails is reported, and is not written back over unless its list changes (list_damage.h).
//
// A File, Folder or Program record whose target is missing (a drive not plugged in, a folder moved
// away) is not offered, but kept aside and written back whenever its file is, so that the item
// comes back when its target does.

struct Program;

// Reads the file of group g 0..4 into the merged pair and, for File, Folder and Program, into the
// fixed-drive storage pair.
void ActionLaunchListGet(Program &p, int g);
// Reads the removable-drive file of group g 0..2 into the removable-drive storage pair and the
// merged pair; "#" at the start of a path stands for the program's drive letter, and a record with
// an empty name or path ends the list (it and the records after it stay in the file).
void ActionLaunchListGetUSB(Program &p, int g);
// Start-up's reading, in the order the pane window's load gives: the five lists, then, on the
// program's removable drive, its three lists.
void ActionLaunchListsLoad(Program &p);
