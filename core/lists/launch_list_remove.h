#pragma once
// Taking items out of the launch lists, as the Launch List pane removes one entry or all entries
// of a group: from the merged pair and, for File, Folder and Program, from the storage pair that
// holds them. The lists changed are written at once (save_changes.h).

#include <QString>

struct ListPair;
struct Program;

// The storage pair of group g 0..2 that holds an item with this path: the program's removable
// drive's when the program runs from it and the path starts with its letter in either case,
// else the fixed-drive pair.
ListPair &StoragePairHolding(Program &p, int g, const QString &path);

// Removes the entry of group g 0..4 with exactly this name and path from every pair that holds
// it. Returns false, changing nothing, when the group lists no such entry.
bool RemoveListedItem(Program &p, int g, const QString &name, const QString &path);

// Empties group g 0..4: its merged pair and, for File, Folder and Program, both storage pairs.
void RemoveAllListed(Program &p, int g);
