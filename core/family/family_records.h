#pragma once
// The two family files as records, read line by line so that a line that cannot be read costs that
// line only: the family file Brenmoor.Tolvane (one field a line) and the installed-programs list
// Guru.Tolvane ("Name","Tag",RegDate,"Folder" a line). Both are shared with the maker's other
// programs, so a line this program cannot read is kept as it stands and written back unchanged.

#include "core/state/family.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <map>
#include <optional>
#include <vector>

struct FamilyFileRead {
  // The fields the file holds by its version; a field that cannot be read, or that the file does
  // not hold, keeps the value it had in the record passed in. An unreadable version counts as 7.
  FamilyRecord record;
  int fields = 0;                    // the file holds fields 0 to fields - 1
  std::map<int, QString> unreadable; // field -> its line as the file holds it
  bool cutOff = false;               // the file ends before the last field of its version
};
FamilyFileRead ReadFamilyFile(const QByteArray &bytes, const FamilyRecord &before);

// A readable line's fields, as views into the text the lines were read from.
struct GuruLineFields {
  QStringView Name;
  QStringView Tag;
  int RegDate = 0;
  QStringView Folder;
};
struct GuruLineRead {
  QStringView line;                     // the line as the file holds it, without its end
  std::optional<GuruLineFields> fields; // nullopt when the line cannot be read
};
struct GuruLinesRead {
  // The list's text, which every view of the lines points into: a list of many lines is read
  // without a copy of each line and field, and only what is kept is copied out.
  QString text;
  std::vector<GuruLineRead> lines;
  bool shortOfCount = false; // the file ended before lastIndex + 1 lines
};
// lastIndex + 1 lines, or every line to the end of the file when there is no count.
GuruLinesRead ReadGuruLines(const QByteArray &bytes, std::optional<int> lastIndex);
