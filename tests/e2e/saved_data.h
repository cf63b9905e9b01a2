#pragma once
// The program's data files as a test prepares them before a start or expects them after an exit.

#include <QByteArray>
#include <QList>

namespace e2e {

// Records ended CR LF, as the program writes them.
inline QByteArray CrLfRecords(const QList<QByteArray> &records) {
  QByteArray bytes;
  for (const QByteArray &record : records) {
    bytes += record + "\r\n";
  }
  return bytes;
}

// Set.Tolvane of a fixed drive with the defaults but for the bar's position (twips), the last
// index of the Program list and the folder the Add Item / Open pane shows (a Windows path).
inline QByteArray FixedSetFile(int topTwips, int leftTwips, int lastIndexProg,
                               const QByteArray &browseFolder = {}) {
  return CrLfRecords({"10", "57", QByteArray::number(topTwips), QByteArray::number(leftTwips),
                      "\"" + browseFolder + "\"", "-1", "-1", QByteArray::number(lastIndexProg),
                      "8", "2", "0"});
}

} // namespace e2e
