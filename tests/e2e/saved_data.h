#pragma once
// The program's data files as a test prepares them before a start or expects them after an exit.

#include "tests/support/crlf_lines.h"

#include <QByteArray>

namespace e2e {

// Set.Tolvane of a fixed drive with the defaults but for the bar's position (twips), the last
// indexes of the File, Folder and Program lists and the folder the Add Item / Open pane shows (a
// Windows path).
inline QByteArray FixedSetFile(int topTwips, int leftTwips, int lastIndexFile, int lastIndexFold,
                               int lastIndexProg, const QByteArray &browseFolder = {}) {
  return CrLfLines({"10", "57", QByteArray::number(topTwips), QByteArray::number(leftTwips),
                    "\"" + browseFolder + "\"", QByteArray::number(lastIndexFile),
                    QByteArray::number(lastIndexFold), QByteArray::number(lastIndexProg), "8", "2",
                    "0"});
}
inline QByteArray FixedSetFile(int topTwips, int leftTwips, int lastIndexProg,
                               const QByteArray &browseFolder = {}) {
  return FixedSetFile(topTwips, leftTwips, -1, -1, lastIndexProg, browseFolder);
}

// COMData.Tolvane: the last indexes of the Email and Web URL lists.
inline QByteArray CountsFile(int lastIndexMail, int lastIndexWeb) {
  return CrLfLines({"2", QByteArray::number(lastIndexMail), QByteArray::number(lastIndexWeb)});
}

// Brenmoor.Tolvane and Guru.Tolvane (in root\Tolvane\Brenmoor\) of a copy registered in the
// Windows folder appFolder (ending in "\"): its start goes straight to the bar.
inline QByteArray RegisteredFamilyFile(const QByteArray &firstName) {
  return CrLfLines({"7", "0", "-1", "\"\"", "\"" + firstName + "\"", "\"\"", "\"\"", "\"\""});
}
inline QByteArray RegisteredGuruFile(const QByteArray &appFolder) {
  return CrLfLines({"\"Pexolar\",\"Launcher\",229050401,\"" + appFolder + "\""});
}

} // namespace e2e
