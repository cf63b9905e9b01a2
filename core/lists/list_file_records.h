#pragma once
// The records of a launch-list file, read line by line: each line is one record, a Launch Name and
// a path. A line that does not hold exactly that (a quote that does not close, a missing comma,
// a third field, a double quote inside a field) is a broken record: it is skipped, and the records
// after it keep their own names and paths. Empty lines are no records.

#include <QByteArray>
#include <QString>

#include <vector>

struct ListFileRecord {
  QString name;
  QString path;
};

struct ListFileRecords {
  std::vector<ListFileRecord> readable; // in file order
  bool broken = false;                  // a record could not be read
  bool shortOfCount = false;            // the file ended before the records asked for
};

// The first last + 1 records of the file, broken ones counted among them.
ListFileRecords ReadListRecords(const QByteArray &bytes, int last);
// The last index of the records the file holds, broken ones counted: -1 for none.
int CountListRecords(const QByteArray &bytes);
