#pragma once
// Adding an item from the Add Item pane, once every check of the pane has passed.

#include <QString>

struct Program;
struct ListPair;

// The group an added item goes to, by the pane's type option (AddItemType) and the extension in
// lower case: a File whose extension is "exe" is a Program. Throws std::out_of_range for a type
// the pane does not have.
int GroupOfAddedItem(int addType, const QString &ext);
// The storage pair of group g 0..2 for an item on a drive of the type given (DriveType numbering):
// removable items are on the program's own drive, as the pane admits no other removable drive.
ListPair &StoragePairOf(Program &p, int g, int driveType);

// Adds (name, path) to the group the pane's type option gives, empties the pane's two boxes,
// enables the group's QuickLauncher button and empties a visible command box. A name or path that
// no list file could hold is refused with "MessageUnstorableCharacter" and nothing changes.
void ActionListAddNew(Program &p, const QString &name, const QString &path, int driveType,
                      const QString &ext);
