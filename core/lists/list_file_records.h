#pragma once
// The records of a launch-list file, read line by line: each line is one record, a Launch Name and
// a path. A line that does not hold exactly that (a quote that does not close, a missing comma,
// a third field, a double quote inside a field) is a broken record: it is skipped, and the records
// after it keep their own names and paths. Empty lines are no records.
//
// A file holds its records whatever count a settings file gives for it: the count and the list
// file are written one after the other, so a count may be left behind by a killed exit, and the
// file's own records are the truth.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

struct ListFileRecord {
  QString name;
  QString path;        // as the file holds it
  QByteArrayView line; // the record's bytes as the file holds them, without their end: a view
                       // into the file's bytes
};

struct ListFileRecords {
  QByteArray bytes;                     // the file, which the records' lines point into
  std::vector<ListFileRecord> readable; // in file order
  bool broken = false;                  // a record could not be read
};

// Every record of the file.
ListFileRecords ReadListRecords(const QByteArray &bytes);
// The last index of the records the file holds, broken ones counted: -1 for none.
int CountListRecords(const QByteArray &bytes);
