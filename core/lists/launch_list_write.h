#pragma once
// Writing the launch lists, each before the settings file that holds its count: a count is set
// only once its list stands on the disk, so a kill or a failed write between them never leaves a
// count ahead of its list (and the readers take a list file's own records where they disagree).
// A list is written as soon as the user changes it, and again only when it changed since: the exit
// writes only what is still unwritten.
//
// Each file is written whole from its list and the records kept aside for it (their target was
// missing), merged in name order; its stored last index then becomes the number of records written
// less one. An emptied list is written empty when its file exists, so that its records never come
// back. A damaged file whose list did not change keeps its content and its stored last index; a
// damaged file whose list changed is first kept beside it as a damaged copy (list_damage.h). A
// write the system refuses leaves the file and its stored last index as they were, and is told in
// plain words (file_saves.h).

#include <QString>

struct Program;

// The file of group g 0..4: File, Folder and Program from the fixed-drive storage pair, Email and
// Web URL from the merged pair.
void ActionLaunchListSave(Program &p, int g);
// The removable-drive file of group "0", "1" or "2" from its storage pair; a path that begins with
// the program's drive letter, case counting, is written with "#" in its place.
void ActionLaunchListSaveUSB(Program &p, const QString &g);

// The three removable-drive lists, and the other five, each in group order.
void ActionLaunchListsSaveUSB(Program &p);
void ActionLaunchListsSave(Program &p);

// A file whose read found a record it could not read, at the start that found it: the whole file
// is kept as a damaged copy, then written anew from its list and the records kept aside, and the
// settings file of its count follows; no later start finds the damage. The user is told which file
// was repaired and where its copy is. A file that cannot be kept or written stays as it was.
// Group g 0..4, or of the removable-drive files 0..2.
void ActionLaunchListRepair(Program &p, int g);
void ActionLaunchListRepairUSB(Program &p, int g);
