#pragma once
// The record format every data file uses (settings, launch lists, family files): one record a
// line, fields separated by a single comma, strings in double quotes written unchanged, numbers
// bare in decimal, lines ended CR LF. Files are UTF-8 and are read and written whole.
//
// Writing a file:
//   RecordWriter w;
//   w.Number(10).EndRecord();                    // 10
//   w.Text(name).Text(path).EndRecord();         // "name","path"
//   w.Save(p.platform.fs, path);                 // atomic; throws platform::Failure
//
// Reading a file:
//   RecordReader r = RecordReader::Load(p.platform.fs, path); // throws platform::Failure
//   int last = r.Number();                       // next field, read as a number
//   QString name = r.Text();                     // next field, read as a string
// Each call takes the next field, wherever the line ends: a comma and a line end both end a field.
// Reading past the end of the file, or a field that is not a number where a number is asked for,
// throws RecordError; the caller's trap turns it into its bug report.

#include "platform/platform.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

// A file that does not hold what its reader expects, or a value that cannot be written as a field.
class RecordError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class RecordWriter {
public:
  // A quoted string field. A text holding a double quote, CR or LF would break the record, so it
  // is refused (RecordError) and nothing of it is written.
  RecordWriter &Text(const QString &text);
  // A bare decimal number field.
  RecordWriter &Number(int number);
  // Ends the record: CR LF.
  RecordWriter &EndRecord();
  // A whole record as a reader found it (RecordReader::RawSince), written back unchanged.
  RecordWriter &RawRecord(const QByteArray &record);

  const QByteArray &Bytes() const { return bytes_; }
  // Writes the whole file through a temporary file and a rename.
  void Save(platform::FileSystem &fs, const QString &path) const;

private:
  void Separate();
  QByteArray bytes_;
  bool inRecord_ = false;
};

class RecordReader {
public:
  explicit RecordReader(QByteArray bytes);
  static RecordReader Load(platform::FileSystem &fs, const QString &path);

  // The next field as a string: the text between the quotes of a quoted field, else the field's
  // text without the spaces around it.
  QString Text();
  // The next field as a decimal number (optional "-", digits; an empty field is 0).
  int Number();
  // True when no byte is left to read: the next Text or Number would fail.
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // Where the next field starts, and the bytes read since such an offset without the comma or
  // line end that closed them: lets a caller keep a record it does not understand, unchanged.
  qsizetype Offset() const { return pos_; }
  QByteArray RawSince(qsizetype offset) const;

private:
  QByteArray Field(bool &quoted);
  void SkipFieldEnd();
  bool AtLineEnd() const;

  QByteArray bytes_;
  qsizetype pos_ = 0;
};
