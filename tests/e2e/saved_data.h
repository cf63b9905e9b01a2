#pragma once
// The program's data files as a test prepares them before a start or expects them after an exit.

#include "tests/support/crlf_lines.h"

#include <QByteArray>

namespace e2e {

// Set.Tolvane, by its fields; those a test leaves out keep the defaults a first exit writes. The
// bar's position is in twips, the folder the Add Item / Open pane shows a Windows path.
struct SetFields {
  int optionBits = 57;
  int topTwips = 0;
  int leftTwips = 0;
  QByteArray browseFolder{};
  int lastIndexFile = -1;
  int lastIndexFold = -1;
  int lastIndexProg = -1;
  int quickGroup = 2;
  int theme = 0;
};
inline QByteArray SetFile(const SetFields &set) {
  return CrLfLines({"10", QByteArray::number(set.optionBits), QByteArray::number(set.topTwips),
                    QByteArray::number(set.leftTwips), "\"" + set.browseFolder + "\"",
                    QByteArray::number(set.lastIndexFile), QByteArray::number(set.lastIndexFold),
                    QByteArray::number(set.lastIndexProg), "8", QByteArray::number(set.quickGroup),
                    QByteArray::number(set.theme)});
}

// Set.Tolvane of a fixed drive with the defaults but for the bar's position (twips), the last
// indexes of the File, Folder and Program lists and the folder the Add Item / Open pane shows (a
// Windows path).
inline QByteArray FixedSetFile(int topTwips, int leftTwips, int lastIndexFile, int lastIndexFold,
                               int lastIndexProg, const QByteArray &browseFolder = {}) {
  return SetFile({.topTwips = topTwips,
                  .leftTwips = leftTwips,
                  .browseFolder = browseFolder,
                  .lastIndexFile = lastIndexFile,
                  .lastIndexFold = lastIndexFold,
                  .lastIndexProg = lastIndexProg});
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
