#pragma once
// A data file whose read found damage is never written over before it is kept: a copy of it goes
// beside it under a name of its own, "<file name>.damaged", else "<file name>.damaged-2", "-3" and
// so on, so that a later damage never overwrites what an earlier one kept.

#include "platform/platform.h"

#include <QString>

// Copies the file, when it is there, to the first of those names that is free, and gives the
// copy's path ("" without the file). Throws platform::Failure when the file cannot be read or the
// copy cannot be written: the file must then not be written over.
QString KeepDamagedCopy(platform::FileSystem &fs, const QString &file);
// Before a file is written: when damaged (a flag) is raised, keeps the copy, then lowers it, so
// that the copy is made once, before the first write over the damaged file.
void KeepDamagedCopyOnce(platform::FileSystem &fs, const QString &file, int &damaged);
