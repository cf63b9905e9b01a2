#pragma once
// Windows folder paths as the Add Item / Open pane handles them.

#include <QString>

// The folder with one trailing "\" (a drive root keeps its own).
QString WithBackslash(const QString &folder);

// The folder one level up: "C:\A\B" gives "C:\A", "C:\A" gives "C:\"; a drive root or anything
// that is not a drive path gives "".
QString ParentFolder(const QString &folder);
