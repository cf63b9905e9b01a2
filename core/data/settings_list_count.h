#pragma once
// A settings file that does not hold a list's last index takes it from the list file itself: a
// guess of 0 or -1 would load one item or none, and the list would be rewritten at exit with
// only what was added since.

#include <QString>

struct Program;

// The last index of the records a list file holds (a Launch Name and a path each), an unfinished
// last record not counted; -1 without the file.
int ListFileLastIndex(Program &p, const QString &path);
