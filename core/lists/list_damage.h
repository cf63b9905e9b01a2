#pragma once
// A list file whose read found damage is never written back over with what could be read of it,
// unless the user changed that list in this run: then the damaged file is first kept beside it
// under a name of its own (damaged_copy.h), so the records that could not be read are never lost.

#include <QString>

struct Program;
struct ListPair;

// Notes that the read of the file found damage; pair is the list written to that file, as read.
void MarkListFileDamaged(Program &p, const QString &file, const ListPair &pair);
// Before the file's list is written: a damaged file whose list changed is kept as a damaged copy
// and may then be replaced. True when the file may be written over; false leaves the file, and
// its stored last index, as they were. Throws platform::Failure when the copy cannot be made (a
// refused write of it is platform::WriteRefused); the file is then still damaged.
bool ReleaseDamagedListFile(Program &p, const QString &file, const ListPair &pair);
