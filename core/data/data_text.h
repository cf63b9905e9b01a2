#pragma once
// The text of a data file. This program writes UTF-8; the Windows program wrote its ANSI code
// page, Windows-1252, so a file that is not valid UTF-8 is read as Windows-1252: every character
// survives, and is written back as UTF-8.

#include <QByteArray>
#include <QString>

QString DecodeDataText(const QByteArray &bytes);
