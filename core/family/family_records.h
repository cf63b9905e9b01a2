#pragma once
// The two family files as records, read line by line so that a line that cannot be read costs that
// line only: the family file Brenmoor.Tolvane (one field a line) and the installed-programs list
// Guru.Tolvane ("Name","Tag",RegDate,"Folder" a line). Both are shared with the maker's other
// programs, so a line this program cannot read is kept as it stands and written back unchanged,
// byte for byte. Empty lines are no records: they are passed over, and the records after them
// count (a file whose lines end CR CR LF has one after each record).

#include "core/state/family.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <map>
#include <optional>
#include <vector>

struct FamilyFileRead {
  // The fields the file holds by its version; a field that cannot be read, or that the file does
  // not hold, keeps the value it had in the record passed in. A value outside its range cannot be
  // read: a version below 0, a count of lines below -1. A version that cannot be read tells
  // nothing of the fields after it: it counts as 7, so that no field the file holds is lost.
  FamilyRecord record;
  int fields = 0;                       // the file holds fields 0 to fields - 1
  std::map<int, QByteArray> unreadable; // field -> its line as the file holds it, byte for byte
  bool cutOff = false;                  // the file ends before the last field of its version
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
  QByteArrayView bytes;                 // the same, byte for byte
  std::optional<GuruLineFields> fields; // nullopt when the line cannot be read
};
struct GuruLinesRead {
  // The list's bytes and text, which every view of the lines points into: a list of many lines
  // is read without a copy of each line and field, and only what is kept is copied out.
  QByteArray bytes;
  QString text;
  std::vector<GuruLineRead> lines;
  bool shortOfCount = false; // the file holds fewer than lastIndex + 1 lines
};
// Every line of the file, whatever the count: lastIndex, the family file's index of the list's
// last line when it gives one, only tells whether lines are missing.
GuruLinesRead ReadGuruLines(const QByteArray &bytes, std::optional<int> lastIndex);
