#pragma once
// A data file as a test lays it out or expects it: records ended CR LF, as the program writes them.

#include <QByteArray>
#include <QList>

inline QByteArray CrLfLines(const QList<QByteArray> &lines) {
  QByteArray bytes;
  for (const QByteArray &line : lines) {
    bytes += line + "\r\n";
  }
  return bytes;
}
