#pragma once
// A settings file that does not hold a list's last index takes it from the list file itself. The
// lists are read whole whatever their counts say; the count is kept for the Windows program, which
// reads a list by it, and stays as it is beside a list file that is not written back (damaged).

#include <QString>

struct Program;

// Sets index to the last index of the records the list file holds, broken ones counted; -1
// without the file. A file that cannot be read is left alone (files_left_alone.h) and leaves index
// as it was (LastIndexUnknown where no index was held), so that the exit keeps its index.
void CountListFile(Program &p, const QString &path, int &index);
