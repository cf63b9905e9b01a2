#pragma once
// Writing the launch lists at exit. The exit sequence first sets the stored last indexes from the
// lists, then writes each list whose last index is above -1: an emptied list keeps its old file,
// which its stored -1 keeps from being read at the next start. A file whose read found damage is
// written only when its list changed, after it was kept as a damaged copy; otherwise it and its
// stored last index stay as they were.

#include <QString>

struct Program;

// Writes records 0..last of group g 0..4: File, Folder and Program from the fixed-drive storage
// pair, Email and Web URL from the merged pair.
void ActionLaunchListSave(Program &p, int g, int last);
// Writes records 0..last of the removable-drive storage pair of group "0", "1" or "2"; a path that
// begins with the program's drive letter, case counting, is written with "#" in its place.
void ActionLaunchListSaveUSB(Program &p, const QString &g, int last);

// The exit sequence's steps for the lists: the removable-drive last indexes, then their files;
// the other five last indexes, then their files.
void ActionLaunchListsCountUSB(Program &p);
void ActionLaunchListsSaveUSB(Program &p);
void ActionLaunchListsCount(Program &p);
void ActionLaunchListsSave(Program &p);
