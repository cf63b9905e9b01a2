#pragma once
// The record format every data file uses (settings, launch lists, family files): one record a
// line, fields separated by a single comma, strings in double quotes written unchanged, numbers
// bare in decimal, lines ended CR LF. Files are written whole as UTF-8; a line that is not valid
// UTF-8 was written by the Windows program and is read as Windows-1252 (DecodeDataText). A line
// kept aside (one that cannot be read, another program's) is written back byte for byte.
//
// Writing a file:
//   RecordWriter w;
//   w.Number(10).EndRecord();                    // 10
//   w.Text(name).Text(path).EndRecord();         // "name","path"
//   w.Save(p.platform.fs, path);                 // atomic; throws platform::Failure
//
// Reading a file field by field, wherever its lines end (the settings files, one field a line):
//   RecordReader r = RecordReader::Load(p.platform.fs, path); // throws platform::Failure
//   int last = r.Number();                       // next field, read as a number
//   QString name = r.Text();                     // next field, read as a string
// or record by record, so that a damaged line costs that line only (lists, family files):
//   while (std::optional<RecordReader> line = r.NextRecordLine()) { line->Text(); ... }
// A comma and a line end both end a field. A quoted field ends at the next double quote on its
// line: no field spans two lines, since no text written may hold a line end. Reading past the
// end, a quote that does not close on its line, anything but blanks between a closing quote and
// the field's end (`"a"b"` is no field "a"), or a field that is not a number where a number is
// asked for, throws RecordError; the caller's trap turns it into its bug report.

#include "platform/platform.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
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
  // A whole line as the file held it (RecordReader::LineBytes), written back byte for byte.
  RecordWriter &RawRecord(QByteArrayView line);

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
  // The content of a data file, each line UTF-8 or else Windows-1252.
  explicit RecordReader(const QByteArray &bytes);
  static RecordReader Load(platform::FileSystem &fs, const QString &path);
  // A file's content and its text already decoded (DecodeDataText), both shared with the reader,
  // not copied.
  static RecordReader OfText(const QString &text, const QByteArray &bytes);

  // The next field as a string: the text between the quotes of a quoted field, else the field's
  // text without the spaces around it.
  QString Text();
  // The same as a view into the text, which stays valid while the text the reader was made from
  // (or any reader of it) lives: reading a long list, no field is copied that is not kept.
  QStringView TextView();
  // The next field as a decimal number (optional "-", digits; an empty field is 0).
  int Number();
  // True when nothing is left to read. A line that ends in a comma still holds an empty field; a
  // file that ends in one does not (its end is no line end).
  bool AtEnd() const { return pos_ >= end_ && !(line_ && fieldPending_); }

  // The next line as a reader of its own, without its line end; nullopt when no line is left.
  std::optional<RecordReader> NextLine();
  // The next line that is not empty: an empty line is no record (a file whose lines end CR CR LF,
  // as some editors and transfers leave them, has one after each record).
  std::optional<RecordReader> NextRecordLine();
  // The line NextLine gave last as the bytes of the file, whatever their encoding: what a line
  // kept aside is written back as. A view into the file this reader was made from.
  QByteArrayView LineBytes() const {
    return QByteArrayView(bytes_).sliced(lineBytesBegin_,
                                         bytePos_ - lineBytesBegin_ - lineEndBytes_);
  }
  // All the reader covers (for a line: the line as it stands in the file, without its end).
  QString Whole() const { return WholeView().toString(); }
  QStringView WholeView() const { return QStringView(text_).sliced(begin_, end_ - begin_); }
  bool Empty() const { return begin_ == end_; }

private:
  RecordReader(QString text, QByteArray bytes, qsizetype begin, qsizetype end, bool line);
  QStringView Field(bool &quoted);
  void SkipFieldEnd();
  bool AtFieldEnd() const;

  // Shared with the readers of its lines: read it through at() only, since a non-const [] would
  // copy the whole text at every character.
  QString text_;
  // A file's bytes (none for a line): its lines and those of text_ end at the same places.
  QByteArray bytes_;
  qsizetype begin_ = 0;
  qsizetype pos_ = 0;
  qsizetype end_ = 0;
  qsizetype lineBytesBegin_ = 0; // where the line NextLine gave last begins among the bytes
  qsizetype bytePos_ = 0;        // where the next line begins among the bytes
  qsizetype lineEndBytes_ = 0;   // how many bytes ended the line NextLine gave last
  bool line_ = false;            // a line of a file: its end is a line end
  bool fieldPending_ = false;    // a comma was read: a field follows
};
