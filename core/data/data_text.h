#pragma once
// The text of a data file. This program writes UTF-8; the Windows program wrote its ANSI code
// page, Windows-1252. The encoding is decided line by line: a line that is valid UTF-8 is UTF-8,
// any other line is read as Windows-1252, so every character survives, and one line of the
// Windows program (another program's line of the family list, a record typed there) changes
// nothing of how the lines around it read. Line ends are kept as they stand.

#include <QByteArray>
#include <QString>

QString DecodeDataText(const QByteArray &bytes);
