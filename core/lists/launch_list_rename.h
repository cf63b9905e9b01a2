#pragma once
// Renaming an item of the Launch List pane.

#include <QString>

struct Program;

// Gives entry index of group g's merged lists the new name in every pair that holds the item,
// keeping the names sorted, and selects the first entry of the merged name list. Returns
// "MessageNameAlreadyListed" when the new name equals a listed name exactly (the item's own
// included) or another entry's name ignoring case, "MessageUnstorableCharacter" when no list file
// could hold it, else "". An index outside the list changes nothing and returns "".
QString ActionListRename(Program &p, int g, const QString &newName, int index);
