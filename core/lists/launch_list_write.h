#pragma once
// Writing the launch lists at exit, before the settings files that hold their counts: a count is
// set only once its list stands on the disk, so a kill or a failed write between them never leaves
// a count ahead of its list (and the readers take a list file's own records where they disagree).
//
// Each file is written whole from its list and the records kept aside for it (their target was
// missing), merged in name order; its stored last index then becomes the number of records written
// less one. An emptied list is written empty when its file exists, so that its records never come
// back. A damaged file whose list did not change, and a file whose write fails, keep their content
// and their stored last index; a damaged file whose list changed is first kept beside it as a
// damaged copy (list_damage.h).

#include <QString>

struct Program;

// The file of group g 0..4: File, Folder and Program from the fixed-drive storage pair, Email and
// Web URL from the merged pair.
void ActionLaunchListSave(Program &p, int g);
// The removable-drive file of group "0", "1" or "2" from its storage pair; a path that begins with
// the program's drive letter, case counting, is written with "#" in its place.
void ActionLaunchListSaveUSB(Program &p, const QString &g);

// The exit's steps: the three removable-drive lists, and the other five, each in group order.
void ActionLaunchListsSaveUSB(Program &p);
void ActionLaunchListsSave(Program &p);
